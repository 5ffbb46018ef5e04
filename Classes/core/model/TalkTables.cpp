/*
 * Serves the fixed quick-chat phrases as read-only spans over constexpr arrays. The arrays have
 * static storage, so a span stays valid for the whole run and a call copies no text. Each span
 * takes its length from its array, so a phrase added to a table reaches callers without another
 * edit. A phrase is known only by its place, so appending keeps the existing ids while inserting
 * or reordering shifts them.
 */
#include "core/model/TalkTables.h"

namespace core::talk {

namespace {

// The two voice halves hold 15 phrases each, so a phrase added to the first half would move the
// start of the second away from index 15.
constexpr std::string_view kZjh[] = {
    "快点，花儿都谢啦～",
    "想快点输你就全下吧",
    "不能赢再多了～",
    "嫌钱多么，敢跟我？",
    "风水轮流转，你等着！",
    "跟到底才是真男人！",
    "看牌是小狗",
    "赢牌是要技术的",
    "这烂牌..我也是醉了",
    "我全押，有种来跟？",
    "有种闷到底！",
    "人品好，没办法，又赢啦",
    "这么小都敢跟，你也是蛮拼的！",
    "运气好想输都难！",
    "不许走，决战到天亮",
    "你打牌怎么比女生还慢啊？",
    "别着急，人家喜欢慢慢来～",
    "讨厌啦，干嘛让着人家～",
    "敢跟我注，钱太多啦吧！",
    "不要走，时间还多着呢",
    "跟到底嘛，人家喜欢真男人～",
    "人家最鄙视看牌的！",
    "这就怕了？好戏还在后头呢",
    "这烂牌，还让人活吗～",
    "要玩就玩大的，全押～",
    "这就不敢跟了吗？",
    "赢太多都不好意思了～",
    "牌太小就不要跟我玩啦～",
    "这都能赢啊，什么运气嘛",
    "不要走，多玩一会嘛～",
};

constexpr std::string_view kPpl[] = {
    "你的牌摆的太好了",        "哈哈，我又全胜啦",   "运气来了真是挡都挡不住呀",
    "小心我吃了你的三条",      "三条在手，天下我有", "快点吧，等的我花都谢了",
    "交个朋友吧,以后一起打牌", "不要走，决战到天亮", "青山不改，绿水长流，后会有期",
};

constexpr std::string_view kPdk[] = {
    "你再不快点花儿都谢了！",     "你的牌打得也太好了！",
    "大家好！很高兴和你们打牌。", "合作愉快！",
    "不好意思，网络太差了！",     "快点吧，等的我花都谢了",
    "抱歉，又是先离开一下。",     "青山不改绿水长流，改日再战！",
    "加个好友告诉我联系方式吧！",
};

constexpr std::string_view kNiuNiu[] = {
    "大家好，很高兴见到各位！",
    "你是MM还是GG？",
    "玩就玩大的，抢庄四倍走起",
    "亮出底牌吓死你",
    "君子报仇下局不晚，这局暂且放过你！",
    "风水轮流转，底裤都输光了！",
    "不要走，决战到天亮！",
    "不要吵啦，不要吵啦，专心玩游戏吧",
};

// Ids don't carry over to the dragon-tiger table: "分少就下庄,别赖在上面了!!" is phrase 6 here and phrase 2
// there.
constexpr std::string_view kHundredBull[] = {
    "破他!破他!破他!",
    "11111",
    "22222",
    "33333",
    "44444",
    "分少就下庄,别赖在上面了!!",
    "系统吐币了,赶快压啊!",
    "系统开吃了,大家要谨慎!",
    "前方高能,要通杀了!!",
    "求破,求压满",
    "搏一搏,单车变摩托!",
    "手气好,怪我咯!",
    "一把回到解放前啊!",
    "输光了,洗洗睡了!",
};

// The hundred-player bull phrases without the area calls and the all-kill warning, which this table lacks.
constexpr std::string_view kDragonTiger[] = {
    "破他!破他!破他!",  "分少就下庄,别赖在上面了!!", "系统吐币了,赶快压啊!", "系统开吃了,大家要谨慎!",
    "求破,求压满",      "搏一搏,单车变摩托!",        "手气好,怪我咯!",       "一把回到解放前啊!",
    "输光了,洗洗睡了!",
};

constexpr std::string_view kRedBlack[] = {
    "大家好,很高兴见到各位",        "看我通杀全场,这些钱都是我的", "这把我有信心,跟我一起下",
    "天灵灵,地灵灵,太上老君快显灵", "不要一把全下,细水要长流",     "青山不改,绿水长流,后会有期",
};

}  // namespace

std::span<const std::string_view> chatText() { return kZjh; }
std::span<const std::string_view> pplChatText() { return kPpl; }
std::span<const std::string_view> pdkChatText() { return kPdk; }
std::span<const std::string_view> nnChatText() { return kNiuNiu; }
std::span<const std::string_view> brzjhChatText() { return kHundredBull; }
// Go by the table, not the function name: the red-black phrases come from the next function.
std::span<const std::string_view> rbChatText() { return kDragonTiger; }
std::span<const std::string_view> tongBiNNChatText() { return kRedBlack; }

}  // namespace core::talk
