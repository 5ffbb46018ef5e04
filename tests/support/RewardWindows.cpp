/*
 * Supplies the rows for the task, bank, red packet, wheel, alert, exchange and jackpot windows.
 * Each row pairs an opener, run through afterLogin, with a predicate that recognises the window in
 * a scene. Windows that show a history need it in the practice server's ledger first, so their
 * openers write the entries through asServerWork and only then open the window. With no server at
 * hand they skip that step and open the window all the same.
 */
#include <chrono>
#include <string>
#include <vector>

#include "RQ_MyGUI/MyMessageBox.h"
#include "core/model/RQ_ZJHModel.h"
#include "engine/base/Clock.h"
#include "engine/storage/KeyValueStore.h"
#include "hall/settings/SetScene.h"
#include "practice/games/Goods.h"
#include "practice/server/Server.h"
#include "services/bank/RQ_BankScene.h"
#include "services/bank/RQ_HongBaoShop.h"
#include "services/dialogs/RQ_AlertDialog.h"
#include "services/exchange/RQ_ConvertScene.h"
#include "services/jackpot/RQ_ChargePoolLayer.h"
#include "services/moneytree/RQ_MTreeBuy.h"
#include "services/tasks/RQ_TaskLayer.h"
#include "services/wheel/RQ_LoginBonus.h"
#include "tests/support/HallScreens.h"
#include "tests/support/Openers.h"
#include "tests/support/Player.h"

namespace harness {

using namespace opening;

namespace {

/// A kind of the dialog drawn in code, with the text that its opener would put in it.
ScreenEntry alertDialog(std::string name, int kind, void (*fill)(RQ_AlertDialog&) = nullptr) {
  // `fill` is a plain function pointer, so only lambdas without captures fit; it may be null, and
  // it runs only when a dialog was made. All kinds carry the same tag, so the predicate is true
  // for any of them: with the shop dialog up, the row of the quit dialog reports itself as showing
  // too.
  return {std::move(name), true, afterLogin([kind, fill](Player&) {
            RQ_AlertDialog* dialog = RQ_AlertDialog::startRQ_AlertDialog(0, 0, kind);
            if (dialog && fill) fill(*dialog);
          }),
          onScene<RQ_AlertDialog>(RQ_AlertDialog::kTag)};
}

}  // namespace

std::vector<ScreenEntry> rewardWindows() {
  return {
      {"tasks", true, afterLogin([](Player& player) {
         addWindow(RQ_TaskLayer::create(), RQ_TaskLayer::kZ, RQ_TaskLayer::kTag);
         // The counts come after the pop-in.
         player.run(1);
       }),
       onScene<RQ_TaskLayer>(RQ_TaskLayer::kTag)},
      {"bank", true, afterLogin([](Player&) { addWindow(RQ_BankScene::create(), RQ_BankScene::kZ); }),
       showing<RQ_BankScene>},
      {"bank-card", true, afterLogin([](Player&) {
         RQ_BankScene* bank = RQ_BankScene::create();
         addWindow(bank, RQ_BankScene::kZ);
         // The page is switched once the bank is on the scene. The predicate asks for this page,
         // while the plain bank row is satisfied by the bank on any page.
         bank->showBankPage(RQ_BankScene::kCardPage);
       }),
       [](engine::Scene* scene) {
         auto* bank = childOf<RQ_BankScene>(scene);
         return bank && bank->currentPage() == RQ_BankScene::kCardPage;
       }},
      {"red-packet", true, afterLogin([](Player&) {
         // A player who has had the tab before keeps it.
         engine::KeyValueStore::shared().setBool(SetScene::kRedPacketShownKey, true);
         // The key is stored before the settings open, so that the tab is there to enter. It stays
         // in the shared store afterwards.
         if (SetScene* settings = SetScene::startSettings()) settings->enterTab(SetScene::kRedPacketTab);
       }),
       [](engine::Scene* scene) { return nodeOf<RQ_HongBaoShop>(settingsPane(scene)) != nullptr; }},
      {"red-packet-log", true, afterLogin([](Player& player) {
         // Red packets with a friend of his, both ways, as the server logs them.
         if (practice::Server* server = player.harness().server()) {
           practice::Account friendAccount;
           friendAccount.name = "老周";
           friendAccount.money = 500'000;
           // The work captures friendAccount by reference, so it has to finish before this block
           // ends.
           player.harness().asServerWork([server, &friendAccount] {
             const int friendUid = server->accounts().create(friendAccount, "friend-pass").uid;
             const int own = RQ_ZJHModel::getInstance()->uid;
             // One reading of the clock serves both entries, which keeps them exactly 28 hours
             // apart: 50,000 at 30 hours ago and 120,000, with the two uids swapped, at 2 hours
             // ago. Opening the row again books another pair.
             const practice::Time now(engine::Clock::epochMillis());
             server->ledger().recordTransfer({own, friendUid, 50'000, now - std::chrono::hours(30)});
             server->ledger().recordTransfer({friendUid, own, 120'000, now - std::chrono::hours(2)});
           });
         }
         // Set on the shared model before the log is created, as create takes no argument that
         // could carry it.
         RQ_ZJHModel::getInstance()->transferLogOrigin = 1;
         addWindow(RQ_TransferLayerLog::create(), RQ_TransferLayerLog::kZ, RQ_TransferLayerLog::kTag);
         player.run(1);
       }),
       onScene<RQ_TransferLayerLog>(RQ_TransferLayerLog::kTag)},
      {"login-wheel", true, afterLogin([](Player&) { addWindow(RQ_LoginBonus::startRQ_LoginBonus(50, 0), 1000); }),
       showing<RQ_LoginBonus>},
      alertDialog("dialog-quit", RQ_AlertDialog::kQuit),
      alertDialog("dialog-shop", RQ_AlertDialog::kShop,
                  [](RQ_AlertDialog& dialog) {
                    dialog.setTitle("商城提示");
                    dialog.setString("您的金币不足，是否前往商城购买金币？");
                  }),
      alertDialog("dialog-update", RQ_AlertDialog::kUpdate,
                  [](RQ_AlertDialog& dialog) {
                    dialog.initUpdateStr("发现新版本 2.6.0",
                                         "1. 新增每日幸运转盘\n2. 保险箱支持卡密兑换\n3. 优化牌桌流畅度");
                  }),
      alertDialog("dialog-share", RQ_AlertDialog::kShare),
      alertDialog("dialog-about", RQ_AlertDialog::kAbout),
      alertDialog("dialog-bankruptcy", RQ_AlertDialog::kBankruptcy),
      {"relief", true, afterLogin([](Player&) {
         // A broke player with two of today's grants left.
         RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
         // showBrokenInScene is not passed the number of grants, so it is put in the model first.
         // What comes up is a MyMessageBox, and the row's predicate accepts any box with that tag.
         model->brokeNum = 2;
         model->showBrokenInScene(6);
       }),
       onScene<MyMessageBox>(MyMessageBox::kTag)},
      alertDialog("dialog-big-tip", RQ_AlertDialog::kBigTip,
                  [](RQ_AlertDialog& dialog) {
                    dialog.setBigDialogString(
                        "游戏中的金币为虚拟道具，仅限本人在游戏中使用，不具有任何财产性功能，不能兑换为现金或实物。");
                  }),
      {"money-tree", true, afterLogin([](Player&) { RQ_MTreeBuy::start(2); }), onScene<RQ_MTreeBuy>(RQ_MTreeBuy::kTag)},
      {"prize-exchange", true, afterLogin([](Player&) { RQ_ConvertScene::showMessage(); }),
       onScene<RQ_ConvertScene>(RQ_ConvertScene::kTag)},
      {"prize-records", true, afterLogin([](Player& player) {
         // Gold goods he had for diamonds over the last days, as the server books an exchange.
         if (practice::Server* server = player.harness().server()) {
           const int own = RQ_ZJHModel::getInstance()->uid;
           const practice::Time now(engine::Clock::epochMillis());
           // Listed from the oldest to the newest, with goods 111 taken twice. Each opening of the
           // row credits 66,000 + 350,000 + 66,000 = 482,000 gold to the player's wallet, so his
           // balance differs afterwards.
           const struct {
             int goods;
             int64_t diamonds;
             int64_t gold;
             int hoursAgo;
           } exchanges[] = {{111, 60, 66'000, 50}, {112, 300, 350'000, 26}, {111, 60, 66'000, 3}};
           player.harness().asServerWork([&] {
             for (const auto& exchange : exchanges) {
               // The ledger entry holds the goods and the diamonds but not the gold, which is why
               // the credit is a call of its own.
               server->ledger().recordExchange(
                   {own, exchange.goods, exchange.diamonds, now - std::chrono::hours(exchange.hoursAgo)});
               server->wallet().credit(own, exchange.gold);
             }
           });
         }
         // The exchanges are booked before the window opens and the tab is chosen, so that the
         // records are there when the tab asks for them.
         if (RQ_ConvertScene* window = RQ_ConvertScene::showMessage())
           window->tabCallback(RQ_ConvertScene::kRecordsTab);
         player.run(1);
       }),
       [](engine::Scene* scene) {
         // Being open is not enough here: the records tab must be the current one. The
         // prize-exchange row accepts the window on either tab.
         auto* window = scene ? scene->getChildByTag<RQ_ConvertScene>(RQ_ConvertScene::kTag) : nullptr;
         return window && window->currentTab() == RQ_ConvertScene::kRecordsTab;
       }},
      {"recharge-jackpot", true, afterLogin([](Player& player) {
         // Players who paid on the last three days: the pool's draws of those days are made when it opens.
         if (practice::Server* server = player.harness().server()) {
           const practice::Time now(engine::Clock::epochMillis());
           // Days 3, 2 and 1 before now each have at least one payer, so none of the three is
           // empty; days 3 and 1 have two.
           const struct {
             const char* name;
             int sex;
             const char* avatar;
             int goods;
             int daysAgo;
           } payers[] = {{"清风", 2, "mm_1.png", 105, 3},
                         {"阿杰", 1, "gg_2.png", 103, 3},
                         {"小满", 2, "mm_2.png", 207, 2},
                         {"山海", 1, "gg_1.png", 102, 1},
                         {"云朵", 2, "mm_3.png", 206, 1}};
           // Registering them hashes their passwords: the server's work, not the library's.
           player.harness().asServerWork([&] {
             for (const auto& payer : payers) {
               practice::Account account;
               account.name = payer.name;
               account.sex = payer.sex;
               account.avatar = payer.avatar;
               // The result is dereferenced at once, so each goods number in the list above must
               // be one that findGoods knows.
               const int yuan = practice::findGoods(payer.goods)->price;
               // The price doubles as the VIP points, and the level is derived from it, so the
               // account looks as if this payment were its only one.
               account.vipExp = yuan;
               account.vipLevel = practice::vipLevelFor(yuan);
               // create returns the stored account; it is assigned back because the payment below
               // needs the uid given there.
               account = server->accounts().create(account, "payer-pass");
               // Whole multiples of 24 hours keep the time of day: daysAgo = 3 gives 72 hours,
               // whatever the hour of the run.
               const practice::Time paidAt = now - std::chrono::hours(24 * payer.daysAgo);
               // The order number is built from the uid, so it differs for each payer as long as
               // each has one payment.
               server->ledger().recordPayment("T" + std::to_string(account.uid), account.uid, payer.goods, yuan,
                                              paidAt);
             }
           });
         }
         // This comes last because opening the layer makes the draws: payments recorded later
         // would not be in them.
         RQ_ChargePoolLayer::startSettings();
         player.run(1);
       }),
       onScene<RQ_ChargePoolLayer>(RQ_ChargePoolLayer::kTag)},
  };
}

}  // namespace harness
