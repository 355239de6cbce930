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
    <name>BrowserPreview</name>
    <message>
        <source>Cannot create folder &quot;%1&quot;. %2</source>
        <extracomment>%1 is the folder&apos;s path, %2 the system&apos;s reason, in the user&apos;s language and without its full stop. No full stop at the end: the error box adds it.</extracomment>
        <translation>フォルダー「%1」を作成できません。%2</translation>
    </message>
    <message>
        <source>There is no cache folder to write the preview to</source>
        <extracomment>No full stop at the end: the error box adds it.</extracomment>
        <translation>プレビューを書き込むキャッシュフォルダーがありません</translation>
    </message>
    <message>
        <source>Cannot create folder &quot;%1&quot;. It is a link, and the preview is not written through links</source>
        <extracomment>%1 is the folder&apos;s path. No full stop at the end: the error box adds it.</extracomment>
        <translation>フォルダー「%1」を作成できません。リンクであり、プレビューはリンク経由では書き込みません</translation>
    </message>
    <message>
        <source>Cannot create folder &quot;%1&quot;. It belongs to another user</source>
        <extracomment>%1 is the folder&apos;s path. No full stop at the end: the error box adds it.</extracomment>
        <translation>フォルダー「%1」を作成できません。別のユーザーが所有しています</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, in the user&apos;s language and without its full stop. No full stop at the end: the error box adds it.</extracomment>
        <translation>ファイル「%1」を作成できません。%2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, in the user&apos;s language and without its full stop. No full stop at the end: the error box adds it.</extracomment>
        <translation>ファイル「%1」に書き込めません。%2</translation>
    </message>
    <message>
        <source>The desktop has no program to open &quot;%1&quot; with</source>
        <extracomment>%1 is the path of the page written for the browser. No full stop at the end: the error box adds it.</extracomment>
        <translation>デスクトップに「%1」を開くプログラムがありません</translation>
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
    <name>PageFile</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, in the user&apos;s language and without its full stop. No full stop at the end: the error box adds it.</extracomment>
        <translation>ファイル「%1」を開けません。%2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. It is a folder, not a regular file</source>
        <extracomment>%1 is the path of what the user chose to open. No full stop at the end: the error box adds it.</extracomment>
        <translation>ファイル「%1」を開けません。通常のファイルではなく、フォルダーです</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. It is not a regular file</source>
        <extracomment>%1 is the path of what the user chose to open. No full stop at the end: the error box adds it.</extracomment>
        <translation>ファイル「%1」を開けません。通常のファイルではありません</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. It is a named pipe, not a regular file</source>
        <extracomment>%1 is the path of what the user chose to open. No full stop at the end: the error box adds it.</extracomment>
        <translation>ファイル「%1」を開けません。通常のファイルではなく、名前付きパイプです</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. It is a device, not a regular file</source>
        <extracomment>%1 is the path of what the user chose to open. No full stop at the end: the error box adds it.</extracomment>
        <translation>ファイル「%1」を開けません。通常のファイルではなく、デバイスです</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. It is a socket, not a regular file</source>
        <extracomment>%1 is the path of what the user chose to open. No full stop at the end: the error box adds it.</extracomment>
        <translation>ファイル「%1」を開けません。通常のファイルではなく、ソケットです</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is larger than 256 MiB, too large for a page</source>
        <extracomment>%1 is the file&apos;s path. No full stop at the end: the error box adds it.</extracomment>
        <translation>ファイル「%1」は 256 MiB を超えており、ページとしては大きすぎます</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, in the user&apos;s language and without its full stop. No full stop at the end: the error box adds it.</extracomment>
        <translation>ファイル「%1」を読み込めません。%2</translation>
    </message>
    <message>
        <source>The page names the encoding &quot;%1&quot;, which browsers refuse to decode: they show one replacement character (U+FFFD) instead of the page, and so does the body box.</source>
        <extracomment>%1 is the encoding&apos;s name as the page gives it, as hz-gb-2312.</extracomment>
        <translation>このページはエンコーディング「%1」を指定していますが、ブラウザーはこのエンコーディングのデコードを拒否します。ページの代わりに置換文字（U+FFFD）が 1 つだけ表示され、本文の入力欄も同じになります。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is empty</source>
        <extracomment>%1 is the file&apos;s path. No full stop at the end: the error box adds it.</extracomment>
        <translation>ファイル「%1」は空です</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. The page is written in the %2 encoding, which this system cannot read</source>
        <extracomment>%1 is the file&apos;s path, %2 the encoding&apos;s name, as shift_jis. No full stop at the end: the error box adds it.</extracomment>
        <translation>ファイル「%1」を読み込めません。ページは %2 エンコーディングで書かれていますが、このシステムでは読み込めません</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not an HTML page</source>
        <extracomment>%1 is the file&apos;s path. No full stop at the end: the error box adds it.</extracomment>
        <translation>ファイル「%1」は HTML ページではありません</translation>
    </message>
    <message>
        <source>The page&apos;s &lt;title&gt; is never closed, so browsers read all the rest of the page as its title: the title box has it, and the body box is left empty.</source>
        <translation>ページの &lt;title&gt; が閉じられていないため、ブラウザーはページの残りすべてをタイトルとして読み込みます。その内容はタイトルの入力欄に入り、本文の入力欄は空になります。</translation>
    </message>
    <message>
        <source>The page is a frameset: browsers show the pages its frames name instead of a body, so the body box has what follows its head.</source>
        <translation>このページはフレームセットです。ブラウザーは本文の代わりに各フレームが指定するページを表示するため、本文の入力欄には head 部分の後に続く内容が入っています。</translation>
    </message>
    <message>
        <source>The page is too complex to read as a browser does (elements nested more than %1 deep), so its title and body were found by their tags alone.</source>
        <extracomment>%1 is the deepest nesting read, as 512.</extracomment>
        <translation>ページが複雑すぎて、ブラウザーと同じ方法では読み込めません（要素の入れ子が %1 階層を超えています）。そのため、タイトルと本文はタグだけを手がかりに取り出しました。</translation>
    </message>
    <message>
        <source>The page is too complex to read as a browser does (more than %1 MiB of memory to read), so its title and body were found by their tags alone.</source>
        <extracomment>%1 is the memory the reading may take, in MiB, as 20.</extracomment>
        <translation>ページが複雑すぎて、ブラウザーと同じ方法では読み込めません（読み込みに %1 MiB を超えるメモリが必要です）。そのため、タイトルと本文はタグだけを手がかりに取り出しました。</translation>
    </message>
    <message>
        <source>The page is too complex to read as a browser does (more than %1 seconds to read), so its title and body were found by their tags alone.</source>
        <extracomment>%1 is the time the reading may take, in seconds, as 0.4.</extracomment>
        <translation>ページが複雑すぎて、ブラウザーと同じ方法では読み込めません（読み込みに %1 秒を超える時間がかかります）。そのため、タイトルと本文はタグだけを手がかりに取り出しました。</translation>
    </message>
</context>
<context>
    <name>PageWarning</name>
    <message>
        <source>The page leaves a &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>ページで &lt;%1&gt; 要素が閉じられていないため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>The page leaves an &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>ページで &lt;%1&gt; 要素が閉じられていないため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>The page leaves a &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>ページで &lt;%1&gt; タグが途中で終わっているため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>The page leaves an &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>ページで &lt;%1&gt; タグが途中で終わっているため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>The page leaves a comment (&lt;!--) open, so the exit pop-up will not work.</source>
        <translation>ページでコメント（&lt;!--）が閉じられていないため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>The page leaves its markup unfinished, so the exit pop-up will not work.</source>
        <translation>ページでマークアップが途中で終わっているため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>The page leaves a &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>ページで &lt;%1&gt; 要素が閉じられていないため、ページ内ボックスは動作しません。</translation>
    </message>
    <message>
        <source>The page leaves an &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>ページで &lt;%1&gt; 要素が閉じられていないため、ページ内ボックスは動作しません。</translation>
    </message>
    <message>
        <source>The page leaves a &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>ページで &lt;%1&gt; タグが途中で終わっているため、ページ内ボックスは動作しません。</translation>
    </message>
    <message>
        <source>The page leaves an &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>ページで &lt;%1&gt; タグが途中で終わっているため、ページ内ボックスは動作しません。</translation>
    </message>
    <message>
        <source>The page leaves a comment (&lt;!--) open, so the in-page message box will not work.</source>
        <translation>ページでコメント（&lt;!--）が閉じられていないため、ページ内ボックスは動作しません。</translation>
    </message>
    <message>
        <source>The page leaves its markup unfinished, so the in-page message box will not work.</source>
        <translation>ページでマークアップが途中で終わっているため、ページ内ボックスは動作しません。</translation>
    </message>
    <message>
        <source>The page holds an element of its own with the id %1, so the exit pop-up will not work.</source>
        <extracomment>%1 is the id of one of the page&apos;s own elements, MainBody or ExitDive.</extracomment>
        <translation>ページに ID が %1 の独自の要素があるため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>The page ends the text that the new page travels in, so the exit pop-up will not work.</source>
        <translation>ページで、新しいページを格納しているテキストが途中で終わっているため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>The page puts an element of its own into ExitDive, so the exit pop-up will not work.</source>
        <translation>ページで ExitDive の中に独自の要素が入れられているため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>The page closes a &lt;div&gt; element that it did not open, so the exit pop-up will not work.</source>
        <translation>ページで、その中で開かれていない &lt;div&gt; 要素が閉じられているため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>The page gives the page an onbeforeunload of its own, so the exit pop-up will not work.</source>
        <translation>ページでページに独自の onbeforeunload が設定されているため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>The page declares a Content-Security-Policy that forbids inline scripts, so the exit pop-up will not work.</source>
        <translation>ページでインラインスクリプトを禁止する Content-Security-Policy が宣言されているため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>The page declares a Content-Security-Policy that forbids inline styles, so the in-page message box will show without its own look.</source>
        <translation>ページでインラインスタイルを禁止する Content-Security-Policy が宣言されているため、ページ内ボックスは本来のデザインで表示されません。</translation>
    </message>
    <message>
        <source>The page has a script that uses %1, so the exit pop-up may not work.</source>
        <extracomment>%1 is the name that the script uses: PreventExitPop, ExitPop or onbeforeunload.</extracomment>
        <translation>ページに %1 を使うスクリプトがあるため、離脱防止ポップアップが動作しない可能性があります。</translation>
    </message>
    <message>
        <source>The pop-up message leaves a &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>ポップアップのメッセージで &lt;%1&gt; 要素が閉じられていないため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>The pop-up message leaves an &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>ポップアップのメッセージで &lt;%1&gt; 要素が閉じられていないため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>The pop-up message leaves a &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>ポップアップのメッセージで &lt;%1&gt; タグが途中で終わっているため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>The pop-up message leaves an &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>ポップアップのメッセージで &lt;%1&gt; タグが途中で終わっているため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>The pop-up message leaves a comment (&lt;!--) open, so the exit pop-up will not work.</source>
        <translation>ポップアップのメッセージでコメント（&lt;!--）が閉じられていないため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>The pop-up message leaves its markup unfinished, so the exit pop-up will not work.</source>
        <translation>ポップアップのメッセージでマークアップが途中で終わっているため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>The pop-up message leaves a &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>ポップアップのメッセージで &lt;%1&gt; 要素が閉じられていないため、ページ内ボックスは動作しません。</translation>
    </message>
    <message>
        <source>The pop-up message leaves an &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>ポップアップのメッセージで &lt;%1&gt; 要素が閉じられていないため、ページ内ボックスは動作しません。</translation>
    </message>
    <message>
        <source>The pop-up message leaves a &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>ポップアップのメッセージで &lt;%1&gt; タグが途中で終わっているため、ページ内ボックスは動作しません。</translation>
    </message>
    <message>
        <source>The pop-up message leaves an &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>ポップアップのメッセージで &lt;%1&gt; タグが途中で終わっているため、ページ内ボックスは動作しません。</translation>
    </message>
    <message>
        <source>The pop-up message leaves a comment (&lt;!--) open, so the in-page message box will not work.</source>
        <translation>ポップアップのメッセージでコメント（&lt;!--）が閉じられていないため、ページ内ボックスは動作しません。</translation>
    </message>
    <message>
        <source>The pop-up message leaves its markup unfinished, so the in-page message box will not work.</source>
        <translation>ポップアップのメッセージでマークアップが途中で終わっているため、ページ内ボックスは動作しません。</translation>
    </message>
    <message>
        <source>The pop-up message holds an element of its own with the id %1, so the exit pop-up will not work.</source>
        <extracomment>%1 is the id of one of the page&apos;s own elements, MainBody or ExitDive.</extracomment>
        <translation>ポップアップのメッセージに ID が %1 の独自の要素があるため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>The pop-up message ends the text that the new page travels in, so the exit pop-up will not work.</source>
        <translation>ポップアップのメッセージで、新しいページを格納しているテキストが途中で終わっているため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>The pop-up message puts an element of its own into ExitDive, so the exit pop-up will not work.</source>
        <translation>ポップアップのメッセージで ExitDive の中に独自の要素が入れられているため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>The pop-up message closes a &lt;div&gt; element that it did not open, so the exit pop-up will not work.</source>
        <translation>ポップアップのメッセージで、その中で開かれていない &lt;div&gt; 要素が閉じられているため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>The pop-up message gives the page an onbeforeunload of its own, so the exit pop-up will not work.</source>
        <translation>ポップアップのメッセージでページに独自の onbeforeunload が設定されているため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>The pop-up message declares a Content-Security-Policy that forbids inline scripts, so the exit pop-up will not work.</source>
        <translation>ポップアップのメッセージでインラインスクリプトを禁止する Content-Security-Policy が宣言されているため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>The pop-up message declares a Content-Security-Policy that forbids inline styles, so the in-page message box will show without its own look.</source>
        <translation>ポップアップのメッセージでインラインスタイルを禁止する Content-Security-Policy が宣言されているため、ページ内ボックスは本来のデザインで表示されません。</translation>
    </message>
    <message>
        <source>The pop-up message has a script that uses %1, so the exit pop-up may not work.</source>
        <extracomment>%1 is the name that the script uses: PreventExitPop, ExitPop or onbeforeunload.</extracomment>
        <translation>ポップアップのメッセージに %1 を使うスクリプトがあるため、離脱防止ポップアップが動作しない可能性があります。</translation>
    </message>
    <message>
        <source>The sales page title leaves a &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>セールスページのタイトルで &lt;%1&gt; 要素が閉じられていないため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>The sales page title leaves an &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>セールスページのタイトルで &lt;%1&gt; 要素が閉じられていないため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>The sales page title leaves a &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>セールスページのタイトルで &lt;%1&gt; タグが途中で終わっているため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>The sales page title leaves an &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>セールスページのタイトルで &lt;%1&gt; タグが途中で終わっているため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>The sales page title leaves a comment (&lt;!--) open, so the exit pop-up will not work.</source>
        <translation>セールスページのタイトルでコメント（&lt;!--）が閉じられていないため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>The sales page title leaves its markup unfinished, so the exit pop-up will not work.</source>
        <translation>セールスページのタイトルでマークアップが途中で終わっているため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>The sales page title leaves a &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>セールスページのタイトルで &lt;%1&gt; 要素が閉じられていないため、ページ内ボックスは動作しません。</translation>
    </message>
    <message>
        <source>The sales page title leaves an &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>セールスページのタイトルで &lt;%1&gt; 要素が閉じられていないため、ページ内ボックスは動作しません。</translation>
    </message>
    <message>
        <source>The sales page title leaves a &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>セールスページのタイトルで &lt;%1&gt; タグが途中で終わっているため、ページ内ボックスは動作しません。</translation>
    </message>
    <message>
        <source>The sales page title leaves an &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>セールスページのタイトルで &lt;%1&gt; タグが途中で終わっているため、ページ内ボックスは動作しません。</translation>
    </message>
    <message>
        <source>The sales page title leaves a comment (&lt;!--) open, so the in-page message box will not work.</source>
        <translation>セールスページのタイトルでコメント（&lt;!--）が閉じられていないため、ページ内ボックスは動作しません。</translation>
    </message>
    <message>
        <source>The sales page title leaves its markup unfinished, so the in-page message box will not work.</source>
        <translation>セールスページのタイトルでマークアップが途中で終わっているため、ページ内ボックスは動作しません。</translation>
    </message>
    <message>
        <source>The sales page title holds an element of its own with the id %1, so the exit pop-up will not work.</source>
        <extracomment>%1 is the id of one of the page&apos;s own elements, MainBody or ExitDive.</extracomment>
        <translation>セールスページのタイトルに ID が %1 の独自の要素があるため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>The sales page title ends the text that the new page travels in, so the exit pop-up will not work.</source>
        <translation>セールスページのタイトルで、新しいページを格納しているテキストが途中で終わっているため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>The sales page title puts an element of its own into ExitDive, so the exit pop-up will not work.</source>
        <translation>セールスページのタイトルで ExitDive の中に独自の要素が入れられているため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>The sales page title closes a &lt;div&gt; element that it did not open, so the exit pop-up will not work.</source>
        <translation>セールスページのタイトルで、その中で開かれていない &lt;div&gt; 要素が閉じられているため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>The sales page title gives the page an onbeforeunload of its own, so the exit pop-up will not work.</source>
        <translation>セールスページのタイトルでページに独自の onbeforeunload が設定されているため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>The sales page title declares a Content-Security-Policy that forbids inline scripts, so the exit pop-up will not work.</source>
        <translation>セールスページのタイトルでインラインスクリプトを禁止する Content-Security-Policy が宣言されているため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>The sales page title declares a Content-Security-Policy that forbids inline styles, so the in-page message box will show without its own look.</source>
        <translation>セールスページのタイトルでインラインスタイルを禁止する Content-Security-Policy が宣言されているため、ページ内ボックスは本来のデザインで表示されません。</translation>
    </message>
    <message>
        <source>The sales page title has a script that uses %1, so the exit pop-up may not work.</source>
        <extracomment>%1 is the name that the script uses: PreventExitPop, ExitPop or onbeforeunload.</extracomment>
        <translation>セールスページのタイトルに %1 を使うスクリプトがあるため、離脱防止ポップアップが動作しない可能性があります。</translation>
    </message>
    <message>
        <source>The sales page head leaves a &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>セールスページの head 部分で &lt;%1&gt; 要素が閉じられていないため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>The sales page head leaves an &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>セールスページの head 部分で &lt;%1&gt; 要素が閉じられていないため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>The sales page head leaves a &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>セールスページの head 部分で &lt;%1&gt; タグが途中で終わっているため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>The sales page head leaves an &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>セールスページの head 部分で &lt;%1&gt; タグが途中で終わっているため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>The sales page head leaves a comment (&lt;!--) open, so the exit pop-up will not work.</source>
        <translation>セールスページの head 部分でコメント（&lt;!--）が閉じられていないため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>The sales page head leaves its markup unfinished, so the exit pop-up will not work.</source>
        <translation>セールスページの head 部分でマークアップが途中で終わっているため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>The sales page head leaves a &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>セールスページの head 部分で &lt;%1&gt; 要素が閉じられていないため、ページ内ボックスは動作しません。</translation>
    </message>
    <message>
        <source>The sales page head leaves an &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>セールスページの head 部分で &lt;%1&gt; 要素が閉じられていないため、ページ内ボックスは動作しません。</translation>
    </message>
    <message>
        <source>The sales page head leaves a &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>セールスページの head 部分で &lt;%1&gt; タグが途中で終わっているため、ページ内ボックスは動作しません。</translation>
    </message>
    <message>
        <source>The sales page head leaves an &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>セールスページの head 部分で &lt;%1&gt; タグが途中で終わっているため、ページ内ボックスは動作しません。</translation>
    </message>
    <message>
        <source>The sales page head leaves a comment (&lt;!--) open, so the in-page message box will not work.</source>
        <translation>セールスページの head 部分でコメント（&lt;!--）が閉じられていないため、ページ内ボックスは動作しません。</translation>
    </message>
    <message>
        <source>The sales page head leaves its markup unfinished, so the in-page message box will not work.</source>
        <translation>セールスページの head 部分でマークアップが途中で終わっているため、ページ内ボックスは動作しません。</translation>
    </message>
    <message>
        <source>The sales page head holds an element of its own with the id %1, so the exit pop-up will not work.</source>
        <extracomment>%1 is the id of one of the page&apos;s own elements, MainBody or ExitDive.</extracomment>
        <translation>セールスページの head 部分に ID が %1 の独自の要素があるため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>The sales page head ends the text that the new page travels in, so the exit pop-up will not work.</source>
        <translation>セールスページの head 部分で、新しいページを格納しているテキストが途中で終わっているため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>The sales page head puts an element of its own into ExitDive, so the exit pop-up will not work.</source>
        <translation>セールスページの head 部分で ExitDive の中に独自の要素が入れられているため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>The sales page head closes a &lt;div&gt; element that it did not open, so the exit pop-up will not work.</source>
        <translation>セールスページの head 部分で、その中で開かれていない &lt;div&gt; 要素が閉じられているため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>The sales page head gives the page an onbeforeunload of its own, so the exit pop-up will not work.</source>
        <translation>セールスページの head 部分でページに独自の onbeforeunload が設定されているため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>The sales page head declares a Content-Security-Policy that forbids inline scripts, so the exit pop-up will not work.</source>
        <translation>セールスページの head 部分でインラインスクリプトを禁止する Content-Security-Policy が宣言されているため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>The sales page head declares a Content-Security-Policy that forbids inline styles, so the in-page message box will show without its own look.</source>
        <translation>セールスページの head 部分でインラインスタイルを禁止する Content-Security-Policy が宣言されているため、ページ内ボックスは本来のデザインで表示されません。</translation>
    </message>
    <message>
        <source>The sales page head has a script that uses %1, so the exit pop-up may not work.</source>
        <extracomment>%1 is the name that the script uses: PreventExitPop, ExitPop or onbeforeunload.</extracomment>
        <translation>セールスページの head 部分に %1 を使うスクリプトがあるため、離脱防止ポップアップが動作しない可能性があります。</translation>
    </message>
    <message>
        <source>The sales page body leaves a &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>セールスページの本文で &lt;%1&gt; 要素が閉じられていないため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>The sales page body leaves an &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>セールスページの本文で &lt;%1&gt; 要素が閉じられていないため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>The sales page body leaves a &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>セールスページの本文で &lt;%1&gt; タグが途中で終わっているため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>The sales page body leaves an &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>セールスページの本文で &lt;%1&gt; タグが途中で終わっているため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>The sales page body leaves a comment (&lt;!--) open, so the exit pop-up will not work.</source>
        <translation>セールスページの本文でコメント（&lt;!--）が閉じられていないため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>The sales page body leaves its markup unfinished, so the exit pop-up will not work.</source>
        <translation>セールスページの本文でマークアップが途中で終わっているため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>The sales page body leaves a &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>セールスページの本文で &lt;%1&gt; 要素が閉じられていないため、ページ内ボックスは動作しません。</translation>
    </message>
    <message>
        <source>The sales page body leaves an &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>セールスページの本文で &lt;%1&gt; 要素が閉じられていないため、ページ内ボックスは動作しません。</translation>
    </message>
    <message>
        <source>The sales page body leaves a &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>セールスページの本文で &lt;%1&gt; タグが途中で終わっているため、ページ内ボックスは動作しません。</translation>
    </message>
    <message>
        <source>The sales page body leaves an &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>セールスページの本文で &lt;%1&gt; タグが途中で終わっているため、ページ内ボックスは動作しません。</translation>
    </message>
    <message>
        <source>The sales page body leaves a comment (&lt;!--) open, so the in-page message box will not work.</source>
        <translation>セールスページの本文でコメント（&lt;!--）が閉じられていないため、ページ内ボックスは動作しません。</translation>
    </message>
    <message>
        <source>The sales page body leaves its markup unfinished, so the in-page message box will not work.</source>
        <translation>セールスページの本文でマークアップが途中で終わっているため、ページ内ボックスは動作しません。</translation>
    </message>
    <message>
        <source>The sales page body holds an element of its own with the id %1, so the exit pop-up will not work.</source>
        <extracomment>%1 is the id of one of the page&apos;s own elements, MainBody or ExitDive.</extracomment>
        <translation>セールスページの本文に ID が %1 の独自の要素があるため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>The sales page body ends the text that the new page travels in, so the exit pop-up will not work.</source>
        <translation>セールスページの本文で、新しいページを格納しているテキストが途中で終わっているため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>The sales page body puts an element of its own into ExitDive, so the exit pop-up will not work.</source>
        <translation>セールスページの本文で ExitDive の中に独自の要素が入れられているため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>The sales page body closes a &lt;div&gt; element that it did not open, so the exit pop-up will not work.</source>
        <translation>セールスページの本文で、その中で開かれていない &lt;div&gt; 要素が閉じられているため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>The sales page body gives the page an onbeforeunload of its own, so the exit pop-up will not work.</source>
        <translation>セールスページの本文でページに独自の onbeforeunload が設定されているため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>The sales page body declares a Content-Security-Policy that forbids inline scripts, so the exit pop-up will not work.</source>
        <translation>セールスページの本文でインラインスクリプトを禁止する Content-Security-Policy が宣言されているため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>The sales page body declares a Content-Security-Policy that forbids inline styles, so the in-page message box will show without its own look.</source>
        <translation>セールスページの本文でインラインスタイルを禁止する Content-Security-Policy が宣言されているため、ページ内ボックスは本来のデザインで表示されません。</translation>
    </message>
    <message>
        <source>The sales page body has a script that uses %1, so the exit pop-up may not work.</source>
        <extracomment>%1 is the name that the script uses: PreventExitPop, ExitPop or onbeforeunload.</extracomment>
        <translation>セールスページの本文に %1 を使うスクリプトがあるため、離脱防止ポップアップが動作しない可能性があります。</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves a &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>新しいページのタイトルで &lt;%1&gt; 要素が閉じられていないため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves an &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>新しいページのタイトルで &lt;%1&gt; 要素が閉じられていないため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves a &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>新しいページのタイトルで &lt;%1&gt; タグが途中で終わっているため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves an &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>新しいページのタイトルで &lt;%1&gt; タグが途中で終わっているため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves a comment (&lt;!--) open, so the exit pop-up will not work.</source>
        <translation>新しいページのタイトルでコメント（&lt;!--）が閉じられていないため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves its markup unfinished, so the exit pop-up will not work.</source>
        <translation>新しいページのタイトルでマークアップが途中で終わっているため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves a &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>新しいページのタイトルで &lt;%1&gt; 要素が閉じられていないため、ページ内ボックスは動作しません。</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves an &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>新しいページのタイトルで &lt;%1&gt; 要素が閉じられていないため、ページ内ボックスは動作しません。</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves a &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>新しいページのタイトルで &lt;%1&gt; タグが途中で終わっているため、ページ内ボックスは動作しません。</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves an &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>新しいページのタイトルで &lt;%1&gt; タグが途中で終わっているため、ページ内ボックスは動作しません。</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves a comment (&lt;!--) open, so the in-page message box will not work.</source>
        <translation>新しいページのタイトルでコメント（&lt;!--）が閉じられていないため、ページ内ボックスは動作しません。</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves its markup unfinished, so the in-page message box will not work.</source>
        <translation>新しいページのタイトルでマークアップが途中で終わっているため、ページ内ボックスは動作しません。</translation>
    </message>
    <message>
        <source>The new page&apos;s title holds an element of its own with the id %1, so the exit pop-up will not work.</source>
        <extracomment>%1 is the id of one of the page&apos;s own elements, MainBody or ExitDive.</extracomment>
        <translation>新しいページのタイトルに ID が %1 の独自の要素があるため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>The new page&apos;s title ends the text that the new page travels in, so the exit pop-up will not work.</source>
        <translation>新しいページのタイトルで、新しいページを格納しているテキストが途中で終わっているため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>The new page&apos;s title puts an element of its own into ExitDive, so the exit pop-up will not work.</source>
        <translation>新しいページのタイトルで ExitDive の中に独自の要素が入れられているため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>The new page&apos;s title closes a &lt;div&gt; element that it did not open, so the exit pop-up will not work.</source>
        <translation>新しいページのタイトルで、その中で開かれていない &lt;div&gt; 要素が閉じられているため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>The new page&apos;s title gives the page an onbeforeunload of its own, so the exit pop-up will not work.</source>
        <translation>新しいページのタイトルでページに独自の onbeforeunload が設定されているため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>The new page&apos;s title declares a Content-Security-Policy that forbids inline scripts, so the exit pop-up will not work.</source>
        <translation>新しいページのタイトルでインラインスクリプトを禁止する Content-Security-Policy が宣言されているため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>The new page&apos;s title declares a Content-Security-Policy that forbids inline styles, so the in-page message box will show without its own look.</source>
        <translation>新しいページのタイトルでインラインスタイルを禁止する Content-Security-Policy が宣言されているため、ページ内ボックスは本来のデザインで表示されません。</translation>
    </message>
    <message>
        <source>The new page&apos;s title has a script that uses %1, so the exit pop-up may not work.</source>
        <extracomment>%1 is the name that the script uses: PreventExitPop, ExitPop or onbeforeunload.</extracomment>
        <translation>新しいページのタイトルに %1 を使うスクリプトがあるため、離脱防止ポップアップが動作しない可能性があります。</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves a &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>新しいページの本文で &lt;%1&gt; 要素が閉じられていないため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves an &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>新しいページの本文で &lt;%1&gt; 要素が閉じられていないため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves a &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>新しいページの本文で &lt;%1&gt; タグが途中で終わっているため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves an &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>新しいページの本文で &lt;%1&gt; タグが途中で終わっているため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves a comment (&lt;!--) open, so the exit pop-up will not work.</source>
        <translation>新しいページの本文でコメント（&lt;!--）が閉じられていないため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves its markup unfinished, so the exit pop-up will not work.</source>
        <translation>新しいページの本文でマークアップが途中で終わっているため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves a &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>新しいページの本文で &lt;%1&gt; 要素が閉じられていないため、ページ内ボックスは動作しません。</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves an &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>新しいページの本文で &lt;%1&gt; 要素が閉じられていないため、ページ内ボックスは動作しません。</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves a &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>新しいページの本文で &lt;%1&gt; タグが途中で終わっているため、ページ内ボックスは動作しません。</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves an &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>新しいページの本文で &lt;%1&gt; タグが途中で終わっているため、ページ内ボックスは動作しません。</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves a comment (&lt;!--) open, so the in-page message box will not work.</source>
        <translation>新しいページの本文でコメント（&lt;!--）が閉じられていないため、ページ内ボックスは動作しません。</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves its markup unfinished, so the in-page message box will not work.</source>
        <translation>新しいページの本文でマークアップが途中で終わっているため、ページ内ボックスは動作しません。</translation>
    </message>
    <message>
        <source>The new page&apos;s body holds an element of its own with the id %1, so the exit pop-up will not work.</source>
        <extracomment>%1 is the id of one of the page&apos;s own elements, MainBody or ExitDive.</extracomment>
        <translation>新しいページの本文に ID が %1 の独自の要素があるため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>The new page&apos;s body ends the text that the new page travels in, so the exit pop-up will not work.</source>
        <translation>新しいページの本文で、新しいページを格納しているテキストが途中で終わっているため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>The new page&apos;s body puts an element of its own into ExitDive, so the exit pop-up will not work.</source>
        <translation>新しいページの本文で ExitDive の中に独自の要素が入れられているため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>The new page&apos;s body closes a &lt;div&gt; element that it did not open, so the exit pop-up will not work.</source>
        <translation>新しいページの本文で、その中で開かれていない &lt;div&gt; 要素が閉じられているため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>The new page&apos;s body gives the page an onbeforeunload of its own, so the exit pop-up will not work.</source>
        <translation>新しいページの本文でページに独自の onbeforeunload が設定されているため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>The new page&apos;s body declares a Content-Security-Policy that forbids inline scripts, so the exit pop-up will not work.</source>
        <translation>新しいページの本文でインラインスクリプトを禁止する Content-Security-Policy が宣言されているため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>The new page&apos;s body declares a Content-Security-Policy that forbids inline styles, so the in-page message box will show without its own look.</source>
        <translation>新しいページの本文でインラインスタイルを禁止する Content-Security-Policy が宣言されているため、ページ内ボックスは本来のデザインで表示されません。</translation>
    </message>
    <message>
        <source>The new page&apos;s body has a script that uses %1, so the exit pop-up may not work.</source>
        <extracomment>%1 is the name that the script uses: PreventExitPop, ExitPop or onbeforeunload.</extracomment>
        <translation>新しいページの本文に %1 を使うスクリプトがあるため、離脱防止ポップアップが動作しない可能性があります。</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves a &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>完成したページの編集内容で &lt;%1&gt; 要素が閉じられていないため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves an &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>完成したページの編集内容で &lt;%1&gt; 要素が閉じられていないため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves a &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>完成したページの編集内容で &lt;%1&gt; タグが途中で終わっているため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves an &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>完成したページの編集内容で &lt;%1&gt; タグが途中で終わっているため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves a comment (&lt;!--) open, so the exit pop-up will not work.</source>
        <translation>完成したページの編集内容でコメント（&lt;!--）が閉じられていないため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves its markup unfinished, so the exit pop-up will not work.</source>
        <translation>完成したページの編集内容でマークアップが途中で終わっているため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves a &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>完成したページの編集内容で &lt;%1&gt; 要素が閉じられていないため、ページ内ボックスは動作しません。</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves an &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>完成したページの編集内容で &lt;%1&gt; 要素が閉じられていないため、ページ内ボックスは動作しません。</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves a &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>完成したページの編集内容で &lt;%1&gt; タグが途中で終わっているため、ページ内ボックスは動作しません。</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves an &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>完成したページの編集内容で &lt;%1&gt; タグが途中で終わっているため、ページ内ボックスは動作しません。</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves a comment (&lt;!--) open, so the in-page message box will not work.</source>
        <translation>完成したページの編集内容でコメント（&lt;!--）が閉じられていないため、ページ内ボックスは動作しません。</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves its markup unfinished, so the in-page message box will not work.</source>
        <translation>完成したページの編集内容でマークアップが途中で終わっているため、ページ内ボックスは動作しません。</translation>
    </message>
    <message>
        <source>Your edit of the finished page holds an element of its own with the id %1, so the exit pop-up will not work.</source>
        <extracomment>%1 is the id of one of the page&apos;s own elements, MainBody or ExitDive.</extracomment>
        <translation>完成したページの編集内容に ID が %1 の独自の要素があるため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>Your edit of the finished page ends the text that the new page travels in, so the exit pop-up will not work.</source>
        <translation>完成したページの編集内容で、新しいページを格納しているテキストが途中で終わっているため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>Your edit of the finished page puts an element of its own into ExitDive, so the exit pop-up will not work.</source>
        <translation>完成したページの編集内容で ExitDive の中に独自の要素が入れられているため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>Your edit of the finished page closes a &lt;div&gt; element that it did not open, so the exit pop-up will not work.</source>
        <translation>完成したページの編集内容で、その中で開かれていない &lt;div&gt; 要素が閉じられているため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>Your edit of the finished page gives the page an onbeforeunload of its own, so the exit pop-up will not work.</source>
        <translation>完成したページの編集内容でページに独自の onbeforeunload が設定されているため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>Your edit of the finished page declares a Content-Security-Policy that forbids inline scripts, so the exit pop-up will not work.</source>
        <translation>完成したページの編集内容でインラインスクリプトを禁止する Content-Security-Policy が宣言されているため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>Your edit of the finished page declares a Content-Security-Policy that forbids inline styles, so the in-page message box will show without its own look.</source>
        <translation>完成したページの編集内容でインラインスタイルを禁止する Content-Security-Policy が宣言されているため、ページ内ボックスは本来のデザインで表示されません。</translation>
    </message>
    <message>
        <source>Your edit of the finished page has a script that uses %1, so the exit pop-up may not work.</source>
        <extracomment>%1 is the name that the script uses: PreventExitPop, ExitPop or onbeforeunload.</extracomment>
        <translation>完成したページの編集内容に %1 を使うスクリプトがあるため、離脱防止ポップアップが動作しない可能性があります。</translation>
    </message>
    <message>
        <source>Your edit of the finished page changes the exit pop-up&apos;s own code, so the exit pop-up may not work.</source>
        <translation>完成したページの編集内容で離脱防止ポップアップ自体のコードが変更されているため、離脱防止ポップアップが動作しない可能性があります。</translation>
    </message>
    <message>
        <source>The sales page head hides the page&apos;s charset label from browsers, so they may show its characters wrongly.</source>
        <translation>セールスページの head 部分で、ページの文字コード指定がブラウザーから見えなくなっているため、ページの文字が正しく表示されない可能性があります。</translation>
    </message>
    <message>
        <source>The page no longer holds the exit pop-up.</source>
        <translation>ページに離脱防止ポップアップがなくなっています。</translation>
    </message>
    <message>
        <source>The page is no longer built the way the exit pop-up needs, so it will not work.</source>
        <translation>ページの構造が離脱防止ポップアップに必要な形ではなくなっているため、離脱防止ポップアップは動作しません。</translation>
    </message>
    <message>
        <source>The page is too complex to check (elements nested more than %1 deep), so whether the exit pop-up works was not checked.</source>
        <extracomment>%1 is the deepest nesting checked, as 512.</extracomment>
        <translation>ページが複雑すぎてチェックできません（要素の入れ子が %1 階層を超えています）。そのため、離脱防止ポップアップが動作するかどうかはチェックしていません。</translation>
    </message>
    <message>
        <source>The page is too complex to check (more than %1 MiB of memory to read), so whether the exit pop-up works was not checked.</source>
        <extracomment>%1 is the memory the check may take, in MiB, as 20.</extracomment>
        <translation>ページが複雑すぎてチェックできません（読み込みに %1 MiB を超えるメモリが必要です）。そのため、離脱防止ポップアップが動作するかどうかはチェックしていません。</translation>
    </message>
    <message>
        <source>The page is too complex to check (more than %1 seconds to read), so whether the exit pop-up works was not checked.</source>
        <extracomment>%1 is the time the check may take, in seconds, as 0.4.</extracomment>
        <translation>ページが複雑すぎてチェックできません（読み込みに %1 秒を超える時間がかかります）。そのため、離脱防止ポップアップが動作するかどうかはチェックしていません。</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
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
    <name>SaveTextFile</name>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2. Its former contents are kept in &quot;%3&quot;, hidden</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, in the user&apos;s language and without its full stop, and %3 the path of the hidden copy of the file&apos;s former contents. No full stop at the end: the error box adds it.</extracomment>
        <translation>ファイル「%1」に書き込めません。%2。以前の内容は隠しファイル「%3」に残してあります</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, in the user&apos;s language and without its full stop. No full stop at the end: the error box adds it.</extracomment>
        <translation>ファイル「%1」に書き込めません。%2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. It is a folder, not a regular file</source>
        <extracomment>%1 is the path of what the user chose to save to. No full stop at the end: the error box adds it.</extracomment>
        <translation>ファイル「%1」を作成できません。通常のファイルではなく、フォルダーです</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. It is a named pipe, not a regular file</source>
        <extracomment>%1 is the path of what the user chose to save to. No full stop at the end: the error box adds it.</extracomment>
        <translation>ファイル「%1」を作成できません。通常のファイルではなく、名前付きパイプです</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. It is a device, not a regular file</source>
        <extracomment>%1 is the path of what the user chose to save to. No full stop at the end: the error box adds it.</extracomment>
        <translation>ファイル「%1」を作成できません。通常のファイルではなく、デバイスです</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. It is a socket, not a regular file</source>
        <extracomment>%1 is the path of what the user chose to save to. No full stop at the end: the error box adds it.</extracomment>
        <translation>ファイル「%1」を作成できません。通常のファイルではなく、ソケットです</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. It is not a regular file</source>
        <extracomment>%1 is the path of what the user chose to save to. No full stop at the end: the error box adds it.</extracomment>
        <translation>ファイル「%1」を作成できません。通常のファイルではありません</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, in the user&apos;s language and without its full stop. No full stop at the end: the error box adds it.</extracomment>
        <translation>ファイル「%1」を作成できません。%2</translation>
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
    <message>
        <source>none: in the page&apos;s language (OK, Aceptar, ОК, 确定…)</source>
        <translation>なし：ページの言語で表示（OK、Aceptar、ОК、确定…）</translation>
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
    <name>valedix::TInPageOptionsDialog</name>
    <message>
        <source>The link must be a web address that starts with http:// or https:// and has no spaces, such as https://www.example.com/offer.html. Leave it empty for a button that only closes the box.</source>
        <translation>リンクには、http:// または https:// で始まり、スペースを含まない Web アドレスを入力してください（例：https://www.example.com/offer.html）。ボタンでボックスを閉じるだけにする場合は空欄にしてください。</translation>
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
