#include "settings/definition.h"

#include "settings/entries.h"

namespace settings {
namespace {

using namespace entries;
using namespace resources;
using W = SettingsWindow;

// Name; parent and its page; left, top, width and height; then what the kind needs.
// clang-format off
constexpr Entry kControls[] = {
  // The window and its sidebar.
  Skin(L"窗口EX1",                      {},                 {  4,   4,  24,  24}),
  Picture(L"图片框EX4",                 {},                 { 48,  32,  80,  72}, kAvatar),
  PageButton(L"超级按钮EX_主页",        {},                 { 22, 144, 144,  40}, u" 插件主页", kHomeButton, &W::OnHomePageButtonClicked).Selected(),
  PageButton(L"超级按钮EX_按钮相关",    {},                 { 21, 189, 144,  40}, u"按钮相关", kButtonsButton, &W::OnButtonsPageButtonClicked),
  PageButton(L"超级按钮EX_关键词配置",  {},                 { 22, 235, 144,  40}, u"关键词配置", kKeywordsButton, &W::OnKeywordsPageButtonClicked),
  PageButton(L"超级按钮EX_防刷屏",      {},                 { 22, 281, 144,  40}, u"运行状态", kStatusButton, &W::OnAntiFloodPageButtonClicked),
  Picture(L"图片框EX5",                 {},                 { 38, 480, 104,  96}, kPanda),
  ImageButton(L"图片按钮EX1",           {},                 { 64, 640,  40,  40}, kPowerButton, &W::OnCloseButtonClicked),
  Pages(L"选择夹EX1",                   {},                 {176,   8, 952, 688}, 0, &W::OnPageControlChanged),

  // Page 0: home.
  Card(L"图片框EX3",                    {L"选择夹EX1", 0},  { 48,  16, 248, 128}, kBlueCard),
  Label(L"标签EX3",                     {L"图片框EX3"},     { 14,   4, 104,  32}, u"当前框架", kWhite),
  Panel(L"图片框EX17",                  {L"图片框EX3"},     { 22,  40,  20,   3}, kNearWhite),
  Label(L"标签EX_当前框架",             {L"图片框EX3"},     { 14,  56, 160,  32}, u"萌尘框架", kWhite),

  Card(L"图片框EX9",                    {L"选择夹EX1", 0},  {356,  16, 250, 128}, kGreenCard),
  Label(L"标签EX4",                     {L"图片框EX9"},     { 14,   4, 104,  32}, u"插件版本", kWhite),
  Panel(L"图片框EX18",                  {L"图片框EX9"},     { 22,  40,  20,   3}, kNearWhite),
  Label(L"标签EX_插件版本",             {L"图片框EX9"},     { 14,  56, 160,  32}, u"v1.6", kWhite),

  Card(L"图片框EX10",                   {L"选择夹EX1", 0},  {664,  16, 250, 128}, kRedCard),
  Label(L"标签EX5",                     {L"图片框EX10"},    { 14,   4, 104,  32}, u"按钮发送", kWhite),
  Panel(L"图片框EX19",                  {L"图片框EX10"},    { 22,  40,  20,   3}, kNearWhite),
  Label(L"标签EX8",                     {L"图片框EX10"},    { 14,  56, 176,  32}, u"永久免费", kWhite),

  Picture(L"图片框EX7",                 {L"选择夹EX1", 0},  {304, 176, 364, 360}, kCharacter),

  // Page 1: the three slots.
  Pages(L"选择夹EX2",                   {L"选择夹EX1", 1},  {  8,  -8, 608, 680}, 1),
  Panel(L"图片框EX11",                  {L"选择夹EX2", 1},  { 24,  16, 512, 200}),
  Label(L"标签EX14",                    {L"图片框EX11"},    {224,  16, 248,  40}, u"按钮ID：1", kBlue),
  Switch(L"选择框EX_发送1",             {L"图片框EX11"},    { 40,  16, 128,  40}, u"按钮开关", &W::OnSendSwitch1Changed),
  Label(L"标签EX20",                    {L"图片框EX11"},    { 40,  88, 104,  40}, u"按钮ID："),
  Edit(L"编辑框_按钮ID1",               {L"图片框EX11"},    {152,  80, 328,  40}, &W::OnButtonIdEdit1Changed),
  Label(L"标签EX19",                    {L"图片框EX11"},    { 40, 136, 104,  40}, u"发送延迟"),
  Edit(L"编辑框_发送延迟1",             {L"图片框EX11"},    {152, 136, 272,  40}, &W::OnSendDelayEdit1Changed),
  Label(L"标签EX18",                    {L"图片框EX11"},    {440, 136,  48,  40}, u"毫秒"),

  Panel(L"图片框EX1",                   {L"选择夹EX2", 1},  { 24, 240, 512, 200}),
  Label(L"标签EX13",                    {L"图片框EX1"},     {232,  16, 248,  40}, u"按钮ID：2", kBlue),
  Switch(L"选择框EX_发送2",             {L"图片框EX1"},     { 40,  16, 128,  40}, u"按钮开关", &W::OnSendSwitch2Changed),
  Label(L"标签EX6",                     {L"图片框EX1"},     { 40,  88, 104,  40}, u"按钮ID："),
  Edit(L"编辑框_按钮ID2",               {L"图片框EX1"},     {152,  80, 328,  40}, &W::OnButtonIdEdit2Changed),
  Label(L"标签EX2",                     {L"图片框EX1"},     { 40, 136, 104,  40}, u"发送延迟"),
  Edit(L"编辑框_发送延迟2",             {L"图片框EX1"},     {152, 136, 272,  40}, &W::OnSendDelayEdit2Changed),
  Label(L"标签EX1",                     {L"图片框EX1"},     {440, 136,  48,  40}, u"毫秒"),

  Panel(L"图片框EX6",                   {L"选择夹EX2", 1},  { 24, 464, 512, 200}),
  Label(L"标签EX15",                    {L"图片框EX6"},     {232,  16, 248,  40}, u"按钮ID：3", kBlue),
  Switch(L"选择框EX_发送3",             {L"图片框EX6"},     { 40,  16, 128,  40}, u"按钮开关", &W::OnSendSwitch3Changed),
  Label(L"标签EX12",                    {L"图片框EX6"},     { 40,  88, 104,  40}, u"按钮ID："),
  Edit(L"编辑框_按钮ID3",               {L"图片框EX6"},     {152,  80, 328,  40}, &W::OnButtonIdEdit3Changed),
  Label(L"标签EX11",                    {L"图片框EX6"},     { 40, 136, 104,  40}, u"发送延迟"),
  Edit(L"编辑框_发送延迟3",             {L"图片框EX6"},     {152, 136, 272,  40}, &W::OnSendDelayEdit3Changed),
  Label(L"标签EX10",                    {L"图片框EX6"},     {440, 136,  48,  40}, u"毫秒"),

  // Never shown, since nothing turns the inner page control to its page 0.
  Card(L"图片框EX15",                   {L"选择夹EX2", 0},  {664,  16, 250, 128}, kRedCard),
  Label(L"标签EX22",                    {L"图片框EX15"},    { 14,   4, 104,  32}, u"按钮发送", kWhite),
  Panel(L"图片框EX14",                  {L"图片框EX15"},    { 22,  40,  20,   3}, kNearWhite),
  Label(L"标签EX21",                    {L"图片框EX15"},    { 14,  56, 176,  32}, u"永久免费", kWhite),

  // Page 2: the keywords of slot 1.
  Panel(L"图片框EX32",                  {L"选择夹EX1", 2},  {  8,  24, 584, 624}),
  List(L"列表EX_关键词",                {L"图片框EX32"},    {  8,  16, 560, 592}, u"关键词", &W::OnKeywordListRowClicked),

  Panel(L"图片框EX28",                  {L"选择夹EX1", 2},  {608,  24, 320, 624}),
  Edit(L"编辑框_关键词",                {L"图片框EX28"},    { 48,  40, 216,  40}),
  Button(L"按钮EX_添加",                {L"图片框EX28"},    { 48, 112,  93,  28}, u"添加", &W::OnAddButtonClicked),
  Button(L"按钮EX_删除",                {L"图片框EX28"},    {168, 112,  93,  28}, u"删除", &W::OnDeleteButtonClicked),
  Switch(L"选择框EX_关键词发送",        {L"图片框EX28"},    { 64, 168, 176,  40}, u"关键词发送", &W::OnKeywordModeSwitchChanged),

  // Page 3: the status button.
  Panel(L"图片框EX2",                   {L"选择夹EX1", 3},  { 24,  16, 512, 264}),
  Switch(L"选择框EX_运行状态",          {L"图片框EX2"},     { 40,  40, 176,  40}, u"运行状态", &W::OnRunningStateSwitchChanged),
  Switch(L"选择框EX_防刷屏",            {L"图片框EX2"},     {232,  40, 176,  40}, u"防刷屏", &W::OnAntiFloodSwitchChanged),
  Label(L"标签EX7",                     {L"图片框EX2"},     { 40, 104, 104,  40}, u"冷却CD："),
  Edit(L"编辑框_冷却CD",                {L"图片框EX2"},     {136, 104, 216,  40}, &W::OnCooldownEditChanged),
  Label(L"标签EX9",                     {L"图片框EX2"},     {360, 104,  48,  40}, u"秒"),
};
// clang-format on

}  // namespace

constinit const kit::WindowDefinition kWindow{
    .placement = {50, 50, 1125, 702},
    .palette = {.surface = {242, 248, 253},
                .paper = kWhite,
                .border = {196, 208, 226},
                .text = kInk,
                .quietText = kQuietInk,
                .accent = kBlue,
                .accentHover = {96, 160, 255},
                .accentPressed = {42, 112, 220},
                .accentTint = {235, 243, 255},
                .onAccent = kWhite,
                .captionTab = {128, 152, 192}},
    .loadImage = ImageFile,
};

std::span<const Entry> Controls() { return kControls; }

}  // namespace settings
