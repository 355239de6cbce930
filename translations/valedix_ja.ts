<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>BoxText</name>
    <message>
        <source>The text holds characters that Windows-1252 has no bytes for</source>
        <translation>テキストに Windows-1252 で表せない文字が含まれています</translation>
    </message>
</context>
<context>
    <name>ErrorDisplay</name>
    <message>
        <source>Unexpected error</source>
        <translation>予期しないエラー</translation>
    </message>
</context>
<context>
    <name>ReadPageFile</name>
    <message>
        <source>Reading %1...</source>
        <extracomment>%1 is the name of the page file being read.</extracomment>
        <translation>%1 を読み込んでいます...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Open page file</source>
        <translation>ページを開く</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>製品情報</translation>
    </message>
    <message>
        <source>Brought to you by:</source>
        <translation>提供：</translation>
    </message>
    <message>
        <source>All rights reserved.</source>
        <translation>無断転載を禁じます。</translation>
    </message>
    <message>
        <source>Copyright © 2026</source>
        <translation>Copyright © 2026</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>バージョン 1.0</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TInPageOptionsDialog</name>
    <message>
        <source>In-page box options</source>
        <translation>ページ内ボックスの設定</translation>
    </message>
    <message>
        <source>How &amp;often:</source>
        <translation>表示頻度(&amp;O)：</translation>
    </message>
    <message>
        <source>Every page view</source>
        <translation>ページビューごと</translation>
    </message>
    <message>
        <source>Once per visit</source>
        <translation>訪問ごとに 1 回</translation>
    </message>
    <message>
        <source>Once every few days</source>
        <translation>数日ごとに 1 回</translation>
    </message>
    <message>
        <source>&amp;Days between:</source>
        <translation>間隔の日数(&amp;D)：</translation>
    </message>
    <message>
        <source> days</source>
        <translation> 日</translation>
    </message>
    <message>
        <source>&amp;Top edge:</source>
        <translation>上端からの距離(&amp;T)：</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>&amp;Grace period:</source>
        <translation>猶予時間(&amp;G)：</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>&amp;Delay:</source>
        <translation>遅延(&amp;Y)：</translation>
    </message>
    <message>
        <source>Touch screens: a quick &amp;flick back up toward the top</source>
        <translation>タッチ画面：上方向へのすばやいフリック(&amp;F)</translation>
    </message>
    <message>
        <source>Touch screens: the first &amp;Back shows the box instead of leaving</source>
        <translation>タッチ画面：最初の「戻る」で離脱せずにボックスを表示(&amp;B)</translation>
    </message>
    <message>
        <source>Button &amp;caption:</source>
        <translation>ボタンのラベル(&amp;C)：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Button &amp;link:</source>
        <translation>ボタンのリンク(&amp;L)：</translation>
    </message>
    <message>
        <source>none: the button closes the box</source>
        <translation>なし：ボタンはボックスを閉じるだけ</translation>
    </message>
    <message>
        <source>Tell the page&apos;s own analytics (&amp;events valedix:shown and valedix:closed)</source>
        <translation>ページ自身のアクセス解析に通知（valedix:shown と valedix:closed イベント）(&amp;E)</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Valedix Pro upgrade offer</source>
        <translation>Valedix Pro へのアップグレードのご案内</translation>
    </message>
    <message>
        <source>Enter the text here that you wish to show in the initial popup box. This is text only so there is no formatting except line brakes</source>
        <translation>最初のポップアップに表示するテキストをここに入力してください。テキストのみのため、改行以外の書式は使えません。</translation>
    </message>
    <message>
        <source>Pop-up message</source>
        <translation>ポップアップのメッセージ</translation>
    </message>
    <message>
        <source>Also show this message inside the page when a visitor is about to leave</source>
        <translation>訪問者が離脱しようとしたとき、ページ内にもこのメッセージを表示する</translation>
    </message>
    <message>
        <source>In-page box options...</source>
        <translation>ボックスの設定...</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; 戻る(&amp;B)</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>使い方</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>サポート</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Pro 版</translation>
    </message>
    <message>
        <source>About</source>
        <translation>製品情報</translation>
    </message>
</context>
<context>
    <name>TStep2</name>
    <message>
        <source>Copy and paste the title of your main HTML sales page from between the &lt;title&gt; and &lt;/title&gt; tags here:</source>
        <translation>HTML セールスページのタイトル（&lt;title&gt; と &lt;/title&gt; の間）をここに貼り付けてください：</translation>
    </message>
    <message>
        <source>Sales page title</source>
        <translation>セールスページのタイトル</translation>
    </message>
    <message>
        <source>Fills the sales page title, head and body from a saved HTML page</source>
        <translation>保存した HTML ページから、セールスページのタイトル、head 部分、本文を読み込みます</translation>
    </message>
    <message>
        <source>Open page file...</source>
        <translation>ページを開く...</translation>
    </message>
    <message>
        <source>Optional: paste everything before the body of your sales page here, from &lt;!DOCTYPE&gt; to the &lt;body&gt; tag, so that the page keeps its styles and settings:</source>
        <translation>任意：セールスページの本文より前の部分（&lt;!DOCTYPE&gt; から &lt;body&gt; タグまで）をすべてここに貼り付けると、ページのスタイルや設定がそのまま保たれます：</translation>
    </message>
    <message>
        <source>Sales page head</source>
        <translation>セールスページの head 部分</translation>
    </message>
</context>
<context>
    <name>TStep3</name>
    <message>
        <source>Copy and paste everything from between the &lt;body&gt; and &lt;/body&gt; tags of your main sales page. This can be any HTML you want just as you would with any other web page.</source>
        <translation>メインのセールスページの &lt;body&gt; タグと &lt;/body&gt; タグの間にあるものをすべてコピーして、貼り付けてください。ほかの Web ページと同じように、どんな HTML でもかまいません。</translation>
    </message>
    <message>
        <source>Sales page body</source>
        <translation>セールスページの本文</translation>
    </message>
    <message>
        <source>Clear text box</source>
        <translation>入力欄をクリア</translation>
    </message>
    <message>
        <source>Paste from Clipboard</source>
        <translation>貼り付け</translation>
    </message>
</context>
<context>
    <name>TStep4</name>
    <message>
        <source>Please select one of the options below:</source>
        <translation>次のどちらかを選択してください：</translation>
    </message>
    <message>
        <source>Place your new HTML page title here:</source>
        <translation>新しい HTML ページのタイトルをここに入力してください：</translation>
    </message>
    <message>
        <source>Place your new HTML page body here:</source>
        <translation>新しい HTML ページの本文をここに入力してください：</translation>
    </message>
    <message>
        <source>Same page behind the pop-up</source>
        <translation>ポップアップの背後の同じページ</translation>
    </message>
    <message>
        <source>Select this option if you wish your same html page to remain behind the popup</source>
        <translation>ポップアップの背後に同じ HTML ページを残す</translation>
    </message>
    <message>
        <source>Select this if you wish to have new HTML load on the page behind your exit popup</source>
        <translation>離脱防止ポップアップの背後に新しい HTML ページを読み込む</translation>
    </message>
    <message>
        <source>New page title</source>
        <translation>新しいページのタイトル</translation>
    </message>
    <message>
        <source>New page body</source>
        <translation>新しいページの本文</translation>
    </message>
    <message>
        <source>Fills the new page title and body from a saved HTML page</source>
        <translation>保存した HTML ページから、新しいページのタイトルと本文を読み込みます</translation>
    </message>
    <message>
        <source>Open page file...</source>
        <translation>ページを開く...</translation>
    </message>
</context>
<context>
    <name>TStep5</name>
    <message>
        <source>Use the &quot;Copy to Clipboard&quot; button to copy all code and then paste it into your favorite HTML editor. You can also use the &quot;Save to HTML File...&quot; button to simply save the entire page which you can then upload to your server.</source>
        <translation>「クリップボードにコピー」ボタンでコード全体をコピーし、お使いの HTML エディターに貼り付けてください。「HTM ファイルに保存...」ボタンでページ全体をそのまま保存し、サーバーにアップロードすることもできます。</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>クリップボードにコピー</translation>
    </message>
    <message>
        <source>Finished page</source>
        <translation>完成したページ</translation>
    </message>
    <message>
        <source>Save to HTM file...</source>
        <translation>HTM ファイルに保存...</translation>
    </message>
    <message>
        <source>Shows the finished page in the web browser</source>
        <translation>完成したページを Web ブラウザーで表示します</translation>
    </message>
    <message>
        <source>Preview in Browser</source>
        <translation>ブラウザーでプレビュー</translation>
    </message>
</context>
<context>
    <name>valedix::TMainForm</name>
    <message>
        <source>HTML documents (*.htm *.html)</source>
        <translation>HTML ドキュメント (*.htm *.html)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>the pop-up message</source>
        <translation>ポップアップのメッセージ</translation>
    </message>
    <message>
        <source>the in-page box&apos;s options</source>
        <translation>ページ内ボックスの設定</translation>
    </message>
    <message>
        <source>the sales page body</source>
        <translation>セールスページの本文</translation>
    </message>
    <message>
        <source>the page behind the pop-up</source>
        <translation>ポップアップの背後のページ</translation>
    </message>
    <message>
        <source>&amp;Produce &gt;</source>
        <translation>作成(&amp;P) &gt;</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>次へ(&amp;N) &gt;</translation>
    </message>
    <message>
        <source>Step %1.</source>
        <extracomment>The caption on the tab of a step of the wizard; %1 is its number, 1 to 5.</extracomment>
        <translation>ステップ %1</translation>
    </message>
    <message>
        <source>The title has characters that Western European (Windows-1252) lacks, so the whole page is saved as UTF-8.</source>
        <translation>タイトルに西ヨーロッパ言語（Windows-1252）にない文字が含まれているため、ページ全体を UTF-8 で保存します。</translation>
    </message>
    <message>
        <source>The file is saved in Western European (Windows-1252), as the page says; the copy on the clipboard says UTF-8, as editors save what is pasted into them.</source>
        <translation>ファイルはページの指定どおり西ヨーロッパ言語（Windows-1252）で保存されます。クリップボードのコピーは UTF-8 と指定しています。エディターは通常、貼り付けられた内容を UTF-8 で保存するためです。</translation>
    </message>
    <message>
        <source>Open page file</source>
        <translation>ページを開く</translation>
    </message>
    <message>
        <source>This page was made with Valedix: its message, its sales page and the new page behind the pop-up are back in their boxes.</source>
        <translation>このページは Valedix で作成されたものです。メッセージ、セールスページ、ポップアップの背後の新しいページを、それぞれの入力欄に戻しました。</translation>
    </message>
    <message>
        <source>This page was made with Valedix: its message, its sales page (the same page behind the pop-up) are back in their boxes.</source>
        <translation>このページは Valedix で作成されたものです。メッセージとセールスページ（ポップアップの背後も同じページ）を、それぞれの入力欄に戻しました。</translation>
    </message>
    <message>
        <source>It was changed by hand, and %1 could not be read back.</source>
        <extracomment>%1 lists what was lost, such as &quot;the pop-up message and the sales page body&quot;.</extracomment>
        <translation>手作業で変更されているため、%1を復元できませんでした。</translation>
    </message>
    <message>
        <source>You edited the finished page, and the boxes have changed since it was made. Make it again from the boxes, replacing your edits?</source>
        <translation>完成したページを編集した後で、入力欄の内容が変わりました。入力欄からページを作り直して、編集内容を置き換えますか？</translation>
    </message>
    <message>
        <source>&amp;Replace my edits</source>
        <translation>編集内容を置き換える(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Keep my edits</source>
        <translation>編集内容を残す(&amp;K)</translation>
    </message>
    <message>
        <source>Start afresh</source>
        <translation>最初からやり直す</translation>
    </message>
    <message>
        <source>Your work from last time is back in the boxes. Clear them all and start with an empty page.</source>
        <translation>前回の作業内容が入力欄に戻っています。すべてクリアして、空のページから始めます。</translation>
    </message>
    <message>
        <source>Cannot keep your work in &quot;%1&quot;.</source>
        <translation>作業内容を「%1」に保存できません。</translation>
    </message>
    <message>
        <source>Clear every box and start again at step 1?</source>
        <translation>すべての入力欄をクリアして、ステップ 1 からやり直しますか？</translation>
    </message>
</context>
</TS>
