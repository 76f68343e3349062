<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="pl_PL">
<context>
    <name>Board</name>
    <message>
        <source>puste pole</source>
        <translation>prázdné pole</translation>
    </message>
    <message>
        <source>czerwona kulka</source>
        <translation>červená kulička</translation>
    </message>
    <message>
        <source>zielona kulka</source>
        <translation>zelená kulička</translation>
    </message>
    <message>
        <source>niebieska kulka</source>
        <translation>modrá kulička</translation>
    </message>
    <message>
        <source>żółta kulka</source>
        <translation>žlutá kulička</translation>
    </message>
    <message>
        <source>fioletowa kulka</source>
        <translation>fialová kulička</translation>
    </message>
    <message>
        <source>turkusowa kulka</source>
        <translation>tyrkysová kulička</translation>
    </message>
    <message>
        <source>biała kulka</source>
        <translation>bílá kulička</translation>
    </message>
    <message>
        <source>czarna kulka</source>
        <translation>černá kulička</translation>
    </message>
    <message>
        <source>Plansza %1 × %2</source>
        <translation>Deska %1 × %2</translation>
    </message>
    <message>
        <source>kolumna %1</source>
        <translation>sloupec %1</translation>
    </message>
    <message>
        <source>wiersz %1</source>
        <translation>řádek %1</translation>
    </message>
    <message>
        <source>wiersz %1, kolumna %2, %3</source>
        <translation>řádek %1, sloupec %2, %3</translation>
    </message>
    <message>
        <source>, zaznaczona</source>
        <translation>, vybraná</translation>
    </message>
</context>
<context>
    <name>BonusHelp</name>
    <message>
        <source>W grze treningowej nie ma losowania: kliknięcie tylko zabiera 3 pkt bomby. Linia, która dałaby ten bonus, dodaje punkt bomby.</source>
        <translation>V tréninku losování není: kliknutí jen vezme 3 body bomby. Řada, která by dala tento bonus, přidá bod bomby.</translation>
    </message>
    <message>
        <source>Kliknij, aby losować (3 pkt bomby, jeśli je masz): dobry albo zły los. Zdobywasz go za 6 kulek w jednym ruchu albo za 15 do 18; zdobyty ponownie dodaje &quot;?&quot; i punkt bomby.</source>
        <translation>Klikni a losuj (3 body bomby, pokud je máš): dobrý, nebo špatný los. Získáš ho za 6 kuliček jedním tahem nebo za 15 až 18; získaný znovu přidá „?“ a bod bomby.</translation>
    </message>
    <message>
        <source>Kliknij, aby uzbroić bombę (1 pkt), potem pole na planszy, aby strzelić; drugie kliknięcie bomby otwiera sklep bonusów. Punkty bomby dostajesz, gdy linia da Ci bonus losowy, który już masz; Super Bonus daje 9.</source>
        <translation>Klikni a odjisti bombu (1 bod), pak klikni na pole desky a vystřel; druhé kliknutí na bombu otevře obchod s bonusy. Body bomby dostáváš, když ti řada dá bonus Náhoda, který už máš; Super Bonus dá 9.</translation>
    </message>
    <message>
        <source>Kliknij, a kulki z podglądu zostaną wylosowane od nowa. Zdobywasz go za 7 kulek w jednym ruchu albo za 15 do 18.</source>
        <translation>Klikni a kuličky z náhledu se vylosují znovu. Získáš ho za 7 kuliček jedním tahem nebo za 15 až 18.</translation>
    </message>
    <message>
        <source>Kliknij, a po dwóch następnych ruchach nie spadną nowe kulki. Zdobywasz go za 8 kulek w jednym ruchu albo za 16 do 18.</source>
        <translation>Klikni a po tvých dvou příštích tazích nespadnou nové kuličky. Získáš ho za 8 kuliček jedním tahem nebo za 16 až 18.</translation>
    </message>
    <message>
        <source>Kliknij, aby cofnąć ostatni ruch. Zdobywasz go za 9 kulek w jednym ruchu albo za 16 do 18.</source>
        <translation>Klikni a vrať poslední tah. Získáš ho za 9 kuliček jedním tahem nebo za 16 až 18.</translation>
    </message>
    <message>
        <source>Kliknij, aby usunąć z planszy wszystkie kulki koloru pokazanego obok. Zdobywasz go za 10 kulek w jednym ruchu albo za 16 do 18.</source>
        <translation>Klikni a odstraň z desky všechny kuličky barvy ukázané vedle. Získáš ho za 10 kuliček jedním tahem nebo za 16 až 18.</translation>
    </message>
    <message>
        <source>Kliknij, a potem kulkę na planszy, aby ją skasować; liczba obok mówi, ile razy jeszcze. Trzy kasowania zdobywasz za 11 kulek w jednym ruchu albo za 17 lub 18.</source>
        <translation>Klikni a pak na kuličku na desce, kterou chceš smazat; číslo vedle říká, kolikrát ještě. Tři smazání získáš za 11 kuliček jedním tahem nebo za 17 či 18.</translation>
    </message>
    <message>
        <source>Działa sam od chwili zdobycia: przez 3:00 punkty liczą się razy 3; obok widać, ile czasu zostało. Zdobywasz go za 12 kulek w jednym ruchu albo za 18.</source>
        <translation>Funguje sám od chvíle, kdy ho získáš: po 3:00 se body počítají třikrát; vedle je vidět zbývající čas. Získáš ho za 12 kuliček jedním tahem nebo za 18.</translation>
    </message>
    <message>
        <source>Działa sam od chwili zdobycia: przez 0:30 znikają już linie z 4 kulek; obok widać, ile czasu zostało. Zdobywasz go za dokładnie 13 kulek w jednym ruchu.</source>
        <translation>Funguje sám od chvíle, kdy ho získáš: po 0:30 mizí už řady ze 4 kuliček; vedle je vidět zbývající čas. Získáš ho za přesně 13 kuliček jedním tahem.</translation>
    </message>
    <message>
        <source>Działa sam od chwili zdobycia: przez 3:00 spadają czarne kulki, które pasują do każdego koloru. Zdobywasz go za 14 do 18 kulek w jednym ruchu.</source>
        <translation>Funguje sám od chvíle, kdy ho získáš: po 3:00 padají černé kuličky, které se hodí ke každé barvě. Získáš ho za 14 až 18 kuliček jedním tahem.</translation>
    </message>
    <message>
        <source>Kliknij, aby dostać wszystkie bonusy naraz. Zdobywasz go za 19 lub więcej kulek w jednym ruchu.</source>
        <translation>Klikni a dostaneš všechny bonusy naráz. Získáš ho za 19 nebo více kuliček jedním tahem.</translation>
    </message>
</context>
<context>
    <name>BonusShop</name>
    <message>
        <source>Inne Kolory</source>
        <translation>Jiné barvy</translation>
    </message>
    <message>
        <source>Dwa Ruchy</source>
        <translation>Dva tahy</translation>
    </message>
    <message>
        <source>Cofnij Ruch</source>
        <translation>Vrátit tah</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>Skasuj</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>x3</source>
        <translation>x3</translation>
    </message>
    <message>
        <source>OOOO</source>
        <translation>OOOO</translation>
    </message>
    <message>
        <source>Czarna</source>
        <translation>Černá</translation>
    </message>
    <message>
        <source>Sklep otwarty: kliknij zapalony bonus, aby go kupić, albo pole na planszy, aby strzelić. Kolejne kliknięcie bomby losuje kolor od nowa.</source>
        <translation>Obchod otevřen: klikni na rozsvícený bonus, abys ho koupil, nebo na pole desky, abys vystřelil. Další kliknutí na bombu vylosuje barvu znovu.</translation>
    </message>
    <message>
        <source>Bomba uzbrojona: kliknij pole na planszy, aby strzelić, albo bombę jeszcze raz, aby otworzyć sklep bonusów.</source>
        <translation>Bomba odjištěna: klikni na pole desky, abys vystřelil, nebo ještě jednou na bombu, abys otevřel obchod s bonusy.</translation>
    </message>
    <message>
        <source>Gdy bomba jest uzbrojona, losować nie można.</source>
        <translation>Když je bomba odjištěná, losovat nelze.</translation>
    </message>
    <message>
        <source>Sklep: ten bonus już masz, więc go nie kupisz.</source>
        <translation>Obchod: tento bonus už máš, takže ho nekoupíš.</translation>
    </message>
    <message numerus="yes">
        <source>Sklep: kliknij, aby kupić %1 za %n pkt bomby (masz %2).</source>
        <translation>
            <numerusform>Obchod: klikni a kup %1 za %n bod bomby (máš %2).</numerusform>
            <numerusform>Obchod: klikni a kup %1 za %n body bomby (máš %2).</numerusform>
            <numerusform>Obchod: klikni a kup %1 za %n bodů bomby (máš %2).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sklep: %1 kosztuje %n pkt bomby, a masz %2.</source>
        <translation>
            <numerusform>Obchod: %1 stojí %n bod bomby a máš %2.</numerusform>
            <numerusform>Obchod: %1 stojí %n body bomby a máš %2.</numerusform>
            <numerusform>Obchod: %1 stojí %n bodů bomby a máš %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EndGame</name>
    <message>
        <source>Zakończyć tę grę i zacząć nową?</source>
        <translation>Ukončit tuto hru a začít novou?</translation>
    </message>
    <message>
        <source>Punkty i bonusy tej gry przepadną.</source>
        <translation>Body a bonusy této hry propadnou.</translation>
    </message>
    <message>
        <source>Nowa gra</source>
        <translation>Nová hra</translation>
    </message>
    <message>
        <source>Graj dalej</source>
        <translation>Hrát dál</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Black End</source>
        <translation>Black End</translation>
    </message>
    <message>
        <source>END ALL BONUS</source>
        <translation>END ALL BONUS</translation>
    </message>
    <message>
        <source>Inne Kolory</source>
        <translation>Jiné barvy</translation>
    </message>
    <message>
        <source>Dwa Ruchy</source>
        <translation>Dva tahy</translation>
    </message>
    <message>
        <source>Cofnij Ruch</source>
        <translation>Vrátit tah</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>Skasuj x0</source>
        <translation>Smazat x0</translation>
    </message>
    <message>
        <source>Czarna</source>
        <translation>Černá</translation>
    </message>
    <message>
        <source>Super Bonus !!!</source>
        <translation>Super Bonus !!!</translation>
    </message>
    <message>
        <source>RESTART</source>
        <translation>RESTART</translation>
    </message>
    <message>
        <source>Jeszcze jedno losowanie, z najlepszymi szansami</source>
        <translation>Ještě jedno losování, s nejlepšími šancemi</translation>
    </message>
    <message>
        <source>Bonus: zmień nadchodzące kolory</source>
        <translation>Bonus: změň přicházející barvy</translation>
    </message>
    <message>
        <source>Bonus: dwa ruchy bez nowych kulek</source>
        <translation>Bonus: dva tahy bez nových kuliček</translation>
    </message>
    <message>
        <source>Bonus: cofnij ostatni ruch</source>
        <translation>Bonus: vrať poslední tah</translation>
    </message>
    <message>
        <source>Bonus: usuń kulki jednego koloru</source>
        <translation>Bonus: odstraň kuličky jedné barvy</translation>
    </message>
    <message>
        <source>Trzy kasowania dowolnej kulki</source>
        <translation>Tři smazání libovolné kuličky</translation>
    </message>
    <message>
        <source>Punkty razy 3 przez 3:00</source>
        <translation>Body krát 3 po 3:00</translation>
    </message>
    <message>
        <source>4 kulki wystarczą przez 0:30</source>
        <translation>4 kuličky stačí po 0:30</translation>
    </message>
    <message>
        <source>Czarne kulki jeszcze przez 3:00</source>
        <translation>Černé kuličky ještě po 3:00</translation>
    </message>
    <message>
        <source>Wszystkie bonusy przepadły</source>
        <translation>Všechny bonusy propadly</translation>
    </message>
    <message>
        <source>Trzy nowe kulki na planszy</source>
        <translation>Tři nové kuličky na desce</translation>
    </message>
    <message>
        <source>Koniec gry za 3:00</source>
        <translation>Hra skončí za 3:00</translation>
    </message>
    <message>
        <source>Wynik podwojony</source>
        <translation>Výsledek zdvojnásoben</translation>
    </message>
    <message>
        <source>Wynik o połowę mniejszy</source>
        <translation>Výsledek o polovinu menší</translation>
    </message>
    <message>
        <source>Wynik wyzerowany</source>
        <translation>Výsledek vynulován</translation>
    </message>
    <message>
        <source>Punkty dla Ciebie</source>
        <translation>Body pro tebe</translation>
    </message>
    <message>
        <source>Punkty stracone</source>
        <translation>Body ztraceny</translation>
    </message>
    <message>
        <source>Lista Online niedostępna</source>
        <translation>Seznam Online nedostupný</translation>
    </message>
    <message>
        <source>Koniec czasu!</source>
        <translation>Čas vypršel!</translation>
    </message>
    <message>
        <source>Koniec gry</source>
        <translation>Konec hry</translation>
    </message>
    <message>
        <source>Wynik: %1</source>
        <translation>Výsledek: %1</translation>
    </message>
    <message>
        <source>Nowy rekord!</source>
        <translation>Nový rekord!</translation>
    </message>
    <message>
        <source>%1. miejsce w tabeli</source>
        <translation>%1. místo v tabulce</translation>
    </message>
</context>
<context>
    <name>KeyHelpPanel</name>
    <message>
        <source>Klawisze</source>
        <translation>Klávesy</translation>
    </message>
    <message>
        <source>Klawisze: strzałki – ramka na planszy, Spacja/Enter – kliknięcie, Esc – ukryj ramkę, Ctrl+N – nowa gra, Ctrl+Q – zamknij, F11 – pełny ekran, F – FPS</source>
        <translation>Klávesy: šipky – rámeček na desce, Mezerník/Enter – kliknutí, Esc – skrýt rámeček, Ctrl+N – nová hra, Ctrl+Q – ukončit, F11 – celá obrazovka, F – FPS</translation>
    </message>
    <message>
        <source>, F1 lub przycisk ? – zasady gry</source>
        <translation>, F1 nebo tlačítko ? – pravidla hry</translation>
    </message>
    <message>
        <source>ramka na planszy</source>
        <translation>rámeček na desce</translation>
    </message>
    <message>
        <source>Spacja</source>
        <translation>Mezerník</translation>
    </message>
    <message>
        <source>kliknięcie</source>
        <translation>kliknutí</translation>
    </message>
    <message>
        <source>ukryj ramkę</source>
        <translation>skrýt rámeček</translation>
    </message>
    <message>
        <source>zasady gry</source>
        <translation>pravidla hry</translation>
    </message>
    <message>
        <source>nowa gra</source>
        <translation>nová hra</translation>
    </message>
    <message>
        <source>zamknij</source>
        <translation>ukončit</translation>
    </message>
    <message>
        <source>pełny ekran</source>
        <translation>celá obrazovka</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Gratulacje!</source>
        <translation>Gratulujeme!</translation>
    </message>
    <message>
        <source>Czas</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Liczba osób Online: </source>
        <translation>Hráčů online: </translation>
    </message>
    <message>
        <source>Błąd podczas wysyłania wyniku - spróbuj ponownie później</source>
        <translation>Chyba při odesílání výsledků – zkus to prosím později</translation>
    </message>
    <message>
        <source>Błąd</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Wyniki Wysłane - Chcesz zobaczyć Top Liste?</source>
        <translation>Výsledky odeslány – chceš vidět Top List?</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Aby wysłać Swoje wyniki musisz wpisać się na pierwszym miejscu w swojej grze</source>
        <translation>Abys mohl odeslat své výsledky, musíš být ve své hře na prvním místě</translation>
    </message>
    <message>
        <source>Naciśnij &gt;OK&lt; jeżeli chcesz skasować wszystkie wyniki w grze!!!</source>
        <translation>Stiskni &gt;OK&lt;, pokud chceš smazat všechny výsledky hry!!!</translation>
    </message>
    <message>
        <source>Naciśnij &gt;OK&lt; jeżeli chcesz skasować wyniki w grze o liczbie kulek: </source>
        <translation>Stiskni &gt;OK&lt;, pokud chceš smazat výsledky hry s tímto počtem barev kuliček: </translation>
    </message>
</context>
<context>
    <name>PhotoPicker</name>
    <message>
        <source>Zdjęcia PNG i JPEG</source>
        <translation>Obrázky PNG a JPEG</translation>
    </message>
</context>
<context>
    <name>PlayerSession</name>
    <message>
        <source>Nie udało się zapisać ustawień gry w pliku:
%1

Gra działa dalej, ale zmiany nie zostaną zapamiętane.</source>
        <translation>Nastavení hry se nepodařilo uložit do souboru:
%1

Hra běží dál, ale změny se nezapamatují.</translation>
    </message>
    <message>
        <source>Nie udało się zapisać zdjęcia gracza:
%1

Gra działa dalej, ale zdjęcia nie zostaną zapamiętane.</source>
        <translation>Fotku hráče se nepodařilo uložit:
%1

Hra běží dál, ale fotky se nezapamatují.</translation>
    </message>
    <message>
        <source>Nie udało się odczytać zdjęcia:
%1

Gra pokazuje domyślny portret; plik zostaje bez zmian.</source>
        <translation>Fotku se nepodařilo načíst:
%1

Hra ukazuje výchozí portrét; soubor zůstává beze změny.</translation>
    </message>
    <message>
        <source>Nie udało się utworzyć folderu danych gry:
%1

Gra działa dalej, ale zdjęcia graczy nie zostaną zapamiętane.</source>
        <translation>Složku s daty hry se nepodařilo vytvořit:
%1

Hra běží dál, ale fotky hráčů se nezapamatují.</translation>
    </message>
    <message>
        <source>Nie udało się zapisać gry w pliku:
%1

Jeśli gra zamknie się teraz, rozgrywka i zmiany ustawień zostaną utracone. Zwolnij plik (na przykład zwolnij miejsce na dysku lub przywróć prawo zapisu) i spróbuj ponownie, albo wróć do gry: zostaje ona w pamięci.</source>
        <translation>Hru se nepodařilo uložit do souboru:
%1

Pokud se hra teď zavře, rozehraná hra a změny nastavení se ztratí. Uvolni soubor (například uvolni místo na disku nebo obnov právo zápisu) a zkus to znovu, nebo se vrať do hry: zůstává v paměti.</translation>
    </message>
    <message>
        <source>Błąd</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Spróbuj ponownie</source>
        <translation>Zkusit znovu</translation>
    </message>
    <message>
        <source>Wróć do gry</source>
        <translation>Zpět do hry</translation>
    </message>
    <message>
        <source>Zamknij bez zapisu</source>
        <translation>Zavřít bez uložení</translation>
    </message>
    <message>
        <source>Poprzednie uruchomienie gry nie doszło do końca.

Gra ma teraz wbudowany wygląd i kulki. Twój wybór skórki i kulek pozostaje zapisany: wybierz je ponownie w ustawieniach, gdy zechcesz.</source>
        <translation>Minulé spuštění hry nedoběhlo do konce.

Hra má teď svůj vestavěný vzhled a kuličky. Tvoje volba skinu a kuliček zůstává uložená: vyber je znovu v nastavení, až budeš chtít.</translation>
    </message>
    <message>
        <source>Obejrzyj tę grę w przeglądarce</source>
        <translation>Přehrát tuto hru v prohlížeči</translation>
    </message>
    <message>
        <source>Otwiera w przeglądarce powtórkę tego wyniku, sprawdzoną przez serwer wyników.</source>
        <translation>Otevře ve webovém prohlížeči záznam tohoto výsledku, jak jej ověřil server výsledků.</translation>
    </message>
</context>
<context>
    <name>Players</name>
    <message>
        <source>Gość</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Gracz%1</source>
        <translation>Hráč%1</translation>
    </message>
</context>
<context>
    <name>SingleGame</name>
    <message>
        <source>Nie udało się założyć blokady gier zapisanych w folderze:
%1
(%2)

Gra działa, ale drugie uruchomienie gry nie zostanie zauważone.</source>
        <translation>Uložené hry ve složce se nepodařilo zamknout:
%1
(%2)

Hra běží, ale druhé spuštění hry nebude zaznamenáno.</translation>
    </message>
    <message>
        <source>Gry zapisane w folderze:
%1
są zajęte przez grę, która nie odpowiada na tym komputerze (może działa na innym komputerze).

Gra działa mimo to; gra zamknięta jako ostatnia zapisze swoją rozgrywkę.</source>
        <translation>Uložené hry ve složce:
%1
drží hra, která na tomto počítači neodpovídá (možná běží na jiném počítači).

Hra přesto běží; hra zavřená jako poslední uloží svou rozehranou hru.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Gram od nowa !</source>
        <translation>Hraju znovu!</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>Teraz Ty zagraj</source>
        <translation>Teď hraješ ty</translation>
    </message>
    <message>
        <source>Zmień Gracza</source>
        <translation>Změnit hráče</translation>
    </message>
    <message>
        <source>Schowaj się bo idzie szef !</source>
        <translation>Schovej se, jde šéf!</translation>
    </message>
    <message>
        <source>Schowaj</source>
        <translation>Schovat</translation>
    </message>
    <message>
        <source>Obraz na całym ekranie</source>
        <translation>Celá obrazovka</translation>
    </message>
    <message>
        <source>Wyłącz gre :-(</source>
        <translation>Ukončit hru :-(</translation>
    </message>
    <message>
        <source>Zasady gry (F1)</source>
        <translation>Pravidla hry (F1)</translation>
    </message>
    <message>
        <source>Zmień ustawienia gry</source>
        <translation>Změnit nastavení hry</translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Zmień nadchodzące kolory!</source>
        <translation>Změň přicházející barvy!</translation>
    </message>
    <message>
        <source>Wykonaj dwa ruchy!</source>
        <translation>Udělej dva tahy!</translation>
    </message>
    <message>
        <source>Cofnij ostatni ruch</source>
        <translation>Vrať poslední tah</translation>
    </message>
    <message>
        <source>Usuń wszystkie kulki <byte value="xd"/>
o podanym kolorze z planszy!</source>
        <translation>Odstraň všechny kuličky </translation>
    </message>
    <message>
        <source>Skasuj jedną dowolną kulkę</source>
        <translation>Smaž jednu libovolnou kuličku</translation>
    </message>
    <message>
        <source>Wszystkie zdobywane punkty mnożone przez 3!</source>
        <translation>Všechny získané body se násobí 3!</translation>
    </message>
    <message>
        <source>4 kulki wystarczą do zniknięcia</source>
        <translation>Ke zmizení stačí 4 kuličky</translation>
    </message>
    <message>
        <source>Kulka &quot;czarna&quot; zastępuje<byte value="xd"/>
dowolną kulkę</source>
        <translation>„Černá“ kulička zastoupí</translation>
    </message>
    <message>
        <source>Punkty: %1</source>
        <translation>Body: %1</translation>
    </message>
    <message>
        <source>Następna kulka %1: %2</source>
        <translation>Další kulička %1: %2</translation>
    </message>
    <message>
        <source>Bonus losowy: %1</source>
        <translation>Bonus Náhoda: %1</translation>
    </message>
    <message>
        <source>Bomba, punkty bomby: %1</source>
        <translation>Bomba, body bomby: %1</translation>
    </message>
    <message>
        <source>Kolor do usunięcia: %1</source>
        <translation>Barva k odstranění: %1</translation>
    </message>
    <message>
        <source>Kolor bomby: %1</source>
        <translation>Barva bomby: %1</translation>
    </message>
    <message>
        <source>Wyniki online</source>
        <translation>Výsledky online</translation>
    </message>
    <message>
        <source>Wyniki wszystkich graczy</source>
        <translation>Výsledky všech hráčů</translation>
    </message>
    <message>
        <source>Wyniki gracza %1</source>
        <translation>Výsledky hráče %1</translation>
    </message>
    <message>
        <source>Lista wyników</source>
        <translation>Seznam výsledků</translation>
    </message>
    <message>
        <source>Koniec gry, wynik: %1.</source>
        <translation>Konec hry, výsledek: %1.</translation>
    </message>
    <message>
        <source>Nowy najlepszy wynik!</source>
        <translation>Nový nejlepší výsledek!</translation>
    </message>
    <message>
        <source>Wynik w tabeli.</source>
        <translation>Výsledek se dostal do tabulky.</translation>
    </message>
    <message>
        <source>Punkty: +%1</source>
        <translation>Body: +%1</translation>
    </message>
    <message>
        <source>Bonus losowy:<byte value="xd"/>
? małe szanse na dobry bonus<byte value="xd"/>
?? szanse 50/50<byte value="xd"/>
??? duże szanse na dobry bonus!</source>
        <translation>Bonus Náhoda:</translation>
    </message>
    <message>
        <source>Kasuj po bokach, w górze i w dół<byte value="xd"/>
wylosowany kolor!</source>
        <translation>Smaže vylosovanou barvu do stran,</translation>
    </message>
    <message>
        <source>Wszystkie bonusy!</source>
        <translation>Všechny bonusy!</translation>
    </message>
    <message>
        <source>Poziom normalny (7 kolorów kulek, bonusy)</source>
        <translation>Normální úroveň (7 barev kuliček, bonusy)</translation>
    </message>
    <message>
        <source>Poziom treningowy (5 kolorów kulek, gra 10 minut)</source>
        <translation>Tréninková úroveň (5 barev kuliček, hra na 10 minut)</translation>
    </message>
    <message>
        <source>Poziom dla dzieci (3 kolory kulek, brak bonusów)</source>
        <translation>Úroveň pro děti (3 barvy kuliček, bez bonusů)</translation>
    </message>
    <message>
        <source>Zegar: %1</source>
        <translation>Hodiny: %1</translation>
    </message>
    <message>
        <source>Na poziomie dla dzieci nie ma bonusów.

Układaj linie z pięciu kulek tego samego koloru!</source>
        <translation>Na úrovni pro děti bonusy nejsou.

Skládej řady z pěti kuliček stejné barvy!</translation>
    </message>
</context>
<context>
    <name>TFormInfo</name>
    <message>
        <source>Marblix – Informacje</source>
        <translation>Marblix – O hře</translation>
    </message>
    <message>
        <source>Strona domowa gry</source>
        <translation>Domovská stránka hry</translation>
    </message>
    <message>
        <source>Otwiera stronę gry w przeglądarce</source>
        <translation>Otevře stránku hry v prohlížeči</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>TFormRules</name>
    <message>
        <source>Jak wykonać ruch</source>
        <translation>Jak táhnout</translation>
    </message>
    <message>
        <source>Wybór zmienisz, klikając inną kulkę. Ruch, który nie ułożył żadnej linii, sprowadza nowe kulki: trzy kulki z podglądu spadają na losowe wolne pola.</source>
        <translation>Výběr změníš kliknutím na jinou kuličku. Tah, který nesložil žádnou řadu, přivede nové kuličky: tři kuličky z náhledu spadnou na náhodná volná pole.</translation>
    </message>
    <message>
        <source>Linie i punkty</source>
        <translation>Řady a body</translation>
    </message>
    <message>
        <source>Pięć lub więcej kulek jednego koloru w rzędzie, w kolumnie albo na ukos znika z planszy, gdy linię ułoży przesunięta kulka. Każda kulka linii jest warta 2 punkty: pięć kulek daje 10 punktów, sześć – 12.</source>
        <translation>Pět nebo více kuliček jedné barvy v řádku, ve sloupci nebo šikmo zmizí z desky, když řadu dokončí posunutá kulička. Každá kulička řady má cenu 2 bodů: pět kuliček dá 10 bodů, šest 12.</translation>
    </message>
    <message>
        <source>Jeśli przesunięta kulka ułoży kilka linii naraz, liczą się kulki wszystkich tych linii, a sama przesunięta kulka raz w każdej z nich. Ruch, który ułożył linię, nie sprowadza nowych kulek.</source>
        <translation>Pokud posunutá kulička dokončí několik řad naráz, počítají se kuličky všech těch řad a samotná posunutá kulička jednou v každé z nich. Tah, který složil řadu, nové kuličky nepřivede.</translation>
    </message>
    <message>
        <source>Linia ułożona przez spadające kulki też znika (i może dać bonus), ale nie daje punktów.</source>
        <translation>Řada složená padajícími kuličkami také zmizí (a může dát bonus), ale nedává body.</translation>
    </message>
    <message>
        <source>Czarna kulka pasuje do każdego koloru: przedłuża linie wszystkich kolorów i sama zostaje na planszy, gdy linia znika.</source>
        <translation>Černá kulička se hodí ke každé barvě: prodlužuje řady všech barev a sama zůstává na desce, když řada zmizí.</translation>
    </message>
    <message>
        <source>Podgląd</source>
        <translation>Náhled</translation>
    </message>
    <message>
        <source>Podgląd pokazuje trzy kulki, które spadną po następnym ruchu bez linii. Ich kolory znasz z góry, miejsca na planszy są losowe. Gdy zostają mniej niż trzy wolne pola, podgląd pokazuje tylko tyle kulek, ile się zmieści.</source>
        <translation>Náhled ukazuje tři kuličky, které spadnou po tvém příštím tahu bez řady. Jejich barvy znáš předem, místa na desce jsou náhodná. Když zbývají méně než tři volná pole, náhled ukazuje jen tolik kuliček, kolik se vejde.</translation>
    </message>
    <message>
        <source>Bonusy</source>
        <translation>Bonusy</translation>
    </message>
    <message>
        <source>Bonusy zdobywasz, usuwając jednym ruchem wiele kulek naraz (liczą się kulki wszystkich linii razem). Zdobyty bonus zapala swój przycisk w panelu bonusów; kliknij przycisk, aby go użyć. Na poziomie dla dzieci bonusów nie ma.</source>
        <translation>Bonusy získáš, když jedním tahem odstraníš hodně kuliček naráz (kuličky všech řad se počítají dohromady). Získaný bonus rozsvítí své tlačítko v panelu bonusů; klikni na tlačítko, abys ho použil. Na úrovni pro děti bonusy nejsou.</translation>
    </message>
    <message>
        <source>Ile kulek – jaki bonus:</source>
        <translation>Kolik kuliček – jaký bonus:</translation>
    </message>
    <message>
        <source>5 – nic; 6 – Losowy; 7 – Inne Kolory; 8 – Dwa Ruchy; 9 – Cofnij Ruch; 10 – Usuń; 11 – Skasuj; 12 – x3; 13 – OOOO; 14 – Czarna; 15 – Losowy, Inne Kolory i Czarna; 16 – do tego Dwa Ruchy, Cofnij Ruch i Usuń; 17 – do tego Skasuj; 18 – do tego x3; 19 i więcej – sam Super Bonus.</source>
        <translation>5 – nic; 6 – Náhoda; 7 – Jiné barvy; 8 – Dva tahy; 9 – Vrátit tah; 10 – Odstranit; 11 – Smazat; 12 – x3; 13 – OOOO; 14 – Černá; 15 – Náhoda, Jiné barvy a Černá; 16 – k tomu Dva tahy, Vrátit tah a Odstranit; 17 – k tomu Smazat; 18 – k tomu x3; 19 a více – jen Super Bonus.</translation>
    </message>
    <message>
        <source>Losowy (?)</source>
        <translation>Náhoda (?)</translation>
    </message>
    <message>
        <source>losowanie. Kliknięcie kosztuje 3 punkty bomby (albo tyle, ile ich zostało) i losuje jeden wynik: dobry (bonus, punkty, dodatkowe ??? albo wyczyszczone kolumny lub rzędy) albo zły (utrata punktów, koniec wszystkich bonusów, dodatkowe kulki, zapełnienie planszy, nowa gra albo zegar, który po 3 minutach kończy grę, jeśli następne losowanie go nie zatrzyma).</source>
        <translation>losování. Kliknutí stojí 3 body bomby (nebo kolik jich zbývá) a vylosuje jeden výsledek: dobrý (bonus, body, další ??? nebo vyčištěné sloupce či řádky) nebo špatný (ztráta bodů, konec všech bonusů, kuličky navíc, zaplněná deska, nová hra nebo hodiny, které po 3 minutách ukončí hru, pokud je další losování nezastaví).</translation>
    </message>
    <message>
        <source>Szanse rosną z liczbą znaków zapytania: „?” daje dobry wynik mniej więcej raz na pięć losowań, „??” prawie co drugi raz, „???” cztery razy na pięć. Bonus Losowy zdobyty linią, gdy już go masz, dodaje znak zapytania (najwyżej trzy) i 1 punkt bomby. Gdy bomba jest uzbrojona, losować nie można.</source>
        <translation>Šance rostou s počtem otazníků: „?“ dá dobrý výsledek zhruba jednou z pěti losování, „??“ skoro každé druhé, „???“ čtyřikrát z pěti. Bonus Náhoda získaný řadou, když už ho máš, přidá otazník (nejvýš tři) a 1 bod bomby. Když je bomba odjištěná, losovat nelze.</translation>
    </message>
    <message>
        <source>Inne Kolory</source>
        <translation>Jiné barvy</translation>
    </message>
    <message>
        <source>losuje nowe kulki podglądu. Żadna kulka nie spada i ruch nie mija.</source>
        <translation>vylosuje nové kuličky náhledu. Žádná kulička nespadne a tah neuplyne.</translation>
    </message>
    <message>
        <source>Dwa Ruchy</source>
        <translation>Dva tahy</translation>
    </message>
    <message>
        <source>dwa następne zrzuty kulek nie następują: masz dwa ruchy bez nowych kulek.</source>
        <translation>dvě příští padání kuliček se nekonají: máš dva tahy bez nových kuliček.</translation>
    </message>
    <message>
        <source>Cofnij Ruch</source>
        <translation>Vrátit tah</translation>
    </message>
    <message>
        <source>cofa ostatni ruch: plansza, podgląd, punkty i bonusy wracają do stanu sprzed niego. Bomba traci przy tym wszystkie punkty, a Losowy wraca do jednego „?”. Cofnąć można tylko jeden ruch.</source>
        <translation>vrátí poslední tah: deska, náhled, body a bonusy se vrátí do stavu před ním. Bomba přitom ztratí všechny body a Náhoda se vrátí na jeden „?“. Vrátit lze jen jeden tah.</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>usuwa z planszy wszystkie kulki koloru pokazanego obok przycisku. Każda daje 10 punktów (x3 i OOOO je mnożą).</source>
        <translation>odstraní z desky všechny kuličky barvy ukázané vedle tlačítka. Každá dá 10 bodů (x3 a OOOO je násobí).</translation>
    </message>
    <message>
        <source>Skasuj</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>daje 3 kasowania (ich liczba stoi obok przycisku). Kliknij przycisk, a potem dowolną kulkę, także czarną: znika bez punktów i bez nowych kulek. Działa, gdy na planszy są co najmniej dwie kulki; kliknięcie pustego pola nic nie zabiera.</source>
        <translation>dá 3 smazání (jejich počet stojí vedle tlačítka). Klikni na tlačítko a pak na libovolnou kuličku, i černou: zmizí bez bodů a bez nových kuliček. Funguje, když jsou na desce aspoň dvě kuličky; kliknutí na prázdné pole nic nespotřebuje.</translation>
    </message>
    <message>
        <source>x3</source>
        <translation>x3</translation>
    </message>
    <message>
        <source>przez 3 minuty wszystkie punkty za linie i za Usuń są mnożone przez 3. Pozostały czas widać obok przycisku.</source>
        <translation>po 3 minuty se všechny body za řady a za Odstranit násobí 3. Zbývající čas je vidět vedle tlačítka.</translation>
    </message>
    <message>
        <source>OOOO</source>
        <translation>OOOO</translation>
    </message>
    <message>
        <source>przez 30 sekund znikają już linie z czterech kulek, a punkty za linie i za Usuń są mnożone przez 2 (razem z x3 – przez 6).</source>
        <translation>po 30 sekund mizí už řady ze čtyř kuliček a body za řady a za Odstranit se násobí 2 (spolu s x3 – 6).</translation>
    </message>
    <message>
        <source>Czarna</source>
        <translation>Černá</translation>
    </message>
    <message>
        <source>pierwsza i trzecia kulka podglądu stają się czarne i spadną po następnym ruchu bez linii. Czarna kulka nie stanie obok innej czarnej (także na ukos); taki ruch jest odrzucany. Po 3 minutach czarne kulki znikają bez punktów.</source>
        <translation>první a třetí kulička náhledu zčernají a spadnou po tvém příštím tahu bez řady. Černá kulička nikdy nestojí vedle jiné černé (ani šikmo); takový tah se odmítne. Po 3 minutách černé kuličky zmizí bez bodů.</translation>
    </message>
    <message>
        <source>Przyciski x3, OOOO i Czarna pokazują tylko, że bonus działa; ich kliknięcie nic nie robi (poza sklepem).</source>
        <translation>Tlačítka x3, OOOO a Černá jen ukazují, že bonus běží; kliknutí na ně nic nedělá (kromě obchodu).</translation>
    </message>
    <message>
        <source>Super Bonus</source>
        <translation>Super Bonus</translation>
    </message>
    <message>
        <source>daje naraz wszystko: 9 punktów bomby, „???”, Inne Kolory, Dwa Ruchy, Cofnij Ruch, x3, Skasuj, OOOO, Usuń i Czarną.</source>
        <translation>dá všechno naráz: 9 bodů bomby, „???“, Jiné barvy, Dva tahy, Vrátit tah, x3, Smazat, OOOO, Odstranit a Černou.</translation>
    </message>
    <message>
        <source>Bomba i sklep</source>
        <translation>Bomba a obchod</translation>
    </message>
    <message>
        <source>Liczba przy bombie to punkty bomby. Dostajesz je, gdy linia da Ci Bonus Losowy, który już masz (1 punkt), a Super Bonus ustawia je na 9. Wydajesz je na losowania (3 punkty), na wystrzały i w sklepie.</source>
        <translation>Číslo u bomby jsou body bomby. Dostáváš je, když ti řada dá bonus Náhoda, který už máš (1 bod), a Super Bonus je nastaví na 9. Utrácíš je za losování (3 body), za výstřely a v obchodě.</translation>
    </message>
    <message>
        <source>Uzbrojenie:</source>
        <translation>Odjištění:</translation>
    </message>
    <message>
        <source>pierwsze kliknięcie bomby kosztuje 1 punkt i losuje kolor spośród kulek na planszy (widać go obok bomby). Z ostatnim punktem bomba uzbraja się za darmo, z kolorem poprzedniego losowania.</source>
        <translation>první kliknutí na bombu stojí 1 bod a vylosuje barvu z kuliček na desce (je vidět vedle bomby). S posledním bodem se bomba odjistí zdarma, s barvou z předchozího losování.</translation>
    </message>
    <message>
        <source>Wystrzał:</source>
        <translation>Výstřel:</translation>
    </message>
    <message>
        <source>kliknij pole na planszy. Bomba usuwa kulki wylosowanego koloru w tym polu i dalej, krok po kroku, w prawo, w lewo, w górę i w dół; inne kulki przeskakuje. Każdy krok kosztuje 1 punkt bomby i daje 10 punktów. Kroków jest tyle, ile punktów, ale najwyżej od 4 (środek planszy) do 8, zależnie od pola. Wystrzał zabiera też Bonus Losowy.</source>
        <translation>klikni na pole desky. Bomba odstraní kuličky vylosované barvy v tom poli a dál, krok za krokem, doprava, doleva, nahoru a dolů; jiné kuličky přeskočí. Každý krok stojí 1 bod bomby a dá 10 bodů. Kroků je tolik jako bodů, ale nejvýš 4 (střed desky) až 8, podle pole. Výstřel také vezme bonus Náhoda.</translation>
    </message>
    <message>
        <source>Sklep:</source>
        <translation>Obchod:</translation>
    </message>
    <message>
        <source>drugie kliknięcie uzbrojonej bomby losuje kolor od nowa (za darmo) i otwiera sklep: zapalają się przyciski bonusów, których nie masz, a na które starczy punktów, i kursor nad planszą zmienia się w strzałki. Kliknięcie takiego przycisku kupuje bonus, zamyka sklep i rozbraja bombę; podpowiedź przycisku podaje cenę. Kliknięcie planszy przy otwartym sklepie jest wystrzałem.</source>
        <translation>druhé kliknutí na odjištěnou bombu vylosuje barvu znovu (zdarma) a otevře obchod: rozsvítí se tlačítka bonusů, které nemáš a na které máš dost bodů, a kurzor nad deskou se změní na šipky. Kliknutí na takové tlačítko bonus koupí, zavře obchod a bombu zajistí; tip tlačítka uvádí cenu. Kliknutí na desku při otevřeném obchodě je výstřel.</translation>
    </message>
    <message>
        <source>Ceny w punktach bomby:</source>
        <translation>Ceny v bodech bomby:</translation>
    </message>
    <message>
        <source>Inne Kolory 10, Dwa Ruchy 11, Cofnij Ruch 12, Usuń 13, Skasuj 14, x3 15, OOOO 16, Czarna 17. Uzbrojenie kosztowało już 1 punkt: aby kupić Inne Kolory, potrzebujesz 11 punktów przed pierwszym kliknięciem. Losowego, bomby i Super Bonusu kupić nie można.</source>
        <translation>Jiné barvy 10, Dva tahy 11, Vrátit tah 12, Odstranit 13, Smazat 14, x3 15, OOOO 16, Černá 17. Odjištění už stálo 1 bod: abys koupil Jiné barvy, potřebuješ před prvním kliknutím 11 bodů. Náhodu, bombu a Super Bonus koupit nelze.</translation>
    </message>
    <message>
        <source>Poziomy i zegar</source>
        <translation>Úrovně a hodiny</translation>
    </message>
    <message>
        <source>Poziom wybierasz trzema małymi przyciskami poziomu w oknie gry albo w oknie gracza. Wybór poziomu zaczyna nową grę.</source>
        <translation>Úroveň vybíráš třemi malými tlačítky úrovně v okně hry nebo v okně hráče. Volba úrovně začne novou hru.</translation>
    </message>
    <message>
        <source>Normalny:</source>
        <translation>Normální:</translation>
    </message>
    <message>
        <source>7 kolorów kulek i wszystkie bonusy.</source>
        <translation>7 barev kuliček a všechny bonusy.</translation>
    </message>
    <message>
        <source>Treningowy:</source>
        <translation>Tréninková:</translation>
    </message>
    <message>
        <source>Dla dzieci:</source>
        <translation>Pro děti:</translation>
    </message>
    <message>
        <source>3 kolory kulek, bez bonusów i bez zegara.</source>
        <translation>3 barvy kuliček, bez bonusů a bez hodin.</translation>
    </message>
    <message>
        <source>Na poziomie normalnym zegar włącza tylko losowanie (3 minuty); następne losowanie go zatrzymuje.</source>
        <translation>Na normální úrovni spouští hodiny jen losování (3 minuty); další losování je zastaví.</translation>
    </message>
    <message>
        <source>Wyniki i lista Online</source>
        <translation>Výsledky a seznam Online</translation>
    </message>
    <message>
        <source>Obok planszy jest lista dziesięciu wyników w jednym z trzech widoków, wybieranych przyciskami nad nią. Podświetlony wiersz pokazuje miejsce, które zajmuje teraz Twój wynik.</source>
        <translation>Vedle desky je seznam deseti výsledků v jednom ze tří pohledů, které vybíráš tlačítky nad ním. Zvýrazněný řádek ukazuje místo, které teď zaujímá tvůj výsledek.</translation>
    </message>
    <message>
        <source>Twoje imię:</source>
        <translation>Tvoje jméno:</translation>
    </message>
    <message>
        <source>Twoje dziesięć najlepszych wyników z datą i liczbą kolorów. Każdy z czterech graczy ma własną tabelę i własną zapisaną grę.</source>
        <translation>tvých deset nejlepších výsledků s datem a počtem barev. Každý ze čtyř hráčů má vlastní tabulku a vlastní uloženou hru.</translation>
    </message>
    <message>
        <source>ALL:</source>
        <translation>ALL:</translation>
    </message>
    <message>
        <source>dziesięć najlepszych wyników wszystkich graczy tego komputera.</source>
        <translation>deset nejlepších výsledků všech hráčů tohoto počítače.</translation>
    </message>
    <message>
        <source>Online:</source>
        <translation>Online:</translation>
    </message>
    <message>
        <source>dziesięć wierszy światowej listy na Twoim poziomie wokół miejsca Twojego wyniku, z flagami krajów, a pod listą liczba graczy online. Gdy serwer nie odpowiada, lista pokazuje widok ALL.</source>
        <translation>deset řádků světového žebříčku na tvé úrovni kolem místa tvého výsledku, s vlajkami zemí, a pod seznamem počet hráčů online. Když server neodpovídá, seznam ukazuje pohled ALL.</translation>
    </message>
    <message>
        <source>Gdy gra się kończy (także nowa gra zaczęta przyciskiem), wynik lepszy od któregoś z Twoich dziesięciu trafia do Twojej tabeli. Tabele wyczyścisz w ustawieniach, całe albo dla jednej liczby kolorów.</source>
        <translation>Když hra skončí (i novou hrou začatou tlačítkem), výsledek lepší než některý z tvých deseti se dostane do tvé tabulky. Tabulky vymažeš v nastavení, celé nebo pro jeden počet barev.</translation>
    </message>
    <message>
        <source>Kliknięcie listy otwiera w przeglądarce światową listę dla Twojego kraju i poziomu. Przycisk wysyłania w ustawieniach wysyła na nią Twoje najlepsze wyniki: pierwsze miejsca Twojej tabeli, po jednym na poziom.</source>
        <translation>Kliknutí na seznam otevře v prohlížeči světový žebříček pro tvou zemi a úroveň. Tlačítko odeslání v nastavení na něj pošle tvé nejlepší výsledky: první místa tvé tabulky, po jednom na úroveň.</translation>
    </message>
    <message>
        <source>Klawisze</source>
        <translation>Klávesy</translation>
    </message>
    <message>
        <source>Strzałki</source>
        <translation>Šipky</translation>
    </message>
    <message>
        <source>pokazują i przesuwają ramkę na planszy.</source>
        <translation>ukazují a posouvají rámeček na desce.</translation>
    </message>
    <message>
        <source>Spacja, Enter</source>
        <translation>Mezerník, Enter</translation>
    </message>
    <message>
        <source>klikają pole w ramce.</source>
        <translation>klikají na pole v rámečku.</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>ukrywa ramkę; w tym oknie zamyka okno.</source>
        <translation>skryje rámeček; v tomto okně zavře okno.</translation>
    </message>
    <message>
        <source>F1, przycisk ?</source>
        <translation>F1, tlačítko ?</translation>
    </message>
    <message>
        <source>otwierają to okno z zasadami.</source>
        <translation>otevřou toto okno s pravidly.</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>zaczyna nową grę.</source>
        <translation>začne novou hru.</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>zamyka grę.</source>
        <translation>ukončí hru.</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>włącza i wyłącza pełny ekran.</source>
        <translation>zapíná a vypíná celou obrazovku.</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>pokazuje liczbę klatek na sekundę.</source>
        <translation>ukazuje počet snímků za sekundu.</translation>
    </message>
    <message>
        <source>Marblix – Zasady gry</source>
        <translation>Marblix – Pravidla hry</translation>
    </message>
    <message>
        <source>Zasady gry</source>
        <translation>Pravidla hry</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Plansza ma 9 × 9 pól. Kliknij kulkę, aby ją wybrać (zacznie się kołysać), a potem kliknij puste pole. Kulka przejdzie tam, jeśli prowadzi do niego wolna droga: w górę, w dół, w lewo lub w prawo, nigdy na ukos i nigdy przez inne kulki. Gdy drogi nie ma, usłyszysz sygnał błędu i zobaczysz czerwony znak na polu i na kulce, a kulka zostaje na miejscu i nadal jest wybrana. Bardzo długie, kręte drogi gra czasem odrzuca.</source>
        <translation>Deska má 9 × 9 polí. Klikni na kuličku, abys ji vybral (začne se houpat), a pak na prázdné pole. Kulička tam přejde, pokud k němu vede volná cesta: nahoru, dolů, doleva nebo doprava, nikdy šikmo a nikdy přes jiné kuličky. Když cesta není, uslyšíš chybový zvuk a uvidíš červenou značku na poli a na kuličce; kulička zůstane na místě a zůstane vybraná. Velmi dlouhé, klikaté cesty hra někdy odmítne.</translation>
    </message>
    <message>
        <source>Gra kończy się, gdy na planszy nie zostaje żadne wolne pole. Pełna plansza zostaje wtedy chwilę z wynikiem i jego miejscem w tabeli; kliknięcie, klawisz albo cztery sekundy zaczynają nową grę. Nową grę zaczyna też przycisk Restart (Ctrl+N); gdy gra ma punkty albo bonusy, najpierw pyta, czy ją zakończyć.</source>
        <translation>Hra končí, když na desce nezůstane žádné volné pole. Plná deska pak chvíli zůstane s tvým výsledkem a jeho místem v tabulce; kliknutí, klávesa nebo čtyři sekundy začnou novou hru. Novou hru začne i tlačítko Restart (Ctrl+N); když má hra body nebo bonusy, nejdřív se zeptá, zda ji ukončit.</translation>
    </message>
    <message>
        <source>5 kolorów kulek i bonusy, a gra trwa 10 minut. Zegar w lewym górnym rogu okna odlicza czas (stoi, gdy czytasz zasady), przez ostatnie 10 sekund pika, a gdy czas minie, gra się kończy. Losowania tu nie ma: kliknięcie przycisku Losowy zabiera 3 punkty bomby i nic nie daje, a Bonus Losowy zdobyty linią dodaje tylko punkt bomby.</source>
        <translation>5 barev kuliček a bonusy, a hra trvá 10 minut. Hodiny v levém horním rohu okna odpočítávají čas (stojí, když čteš pravidla), posledních 10 sekund pípají, a když čas vyprší, hra skončí. Losování tu není: kliknutí na tlačítko Náhoda vezme 3 body bomby a nic nedá a bonus Náhoda získaný řadou přidá jen bod bomby.</translation>
    </message>
</context>
<context>
    <name>TFormUser</name>
    <message>
        <source>Wybierz Gracza</source>
        <translation>Vyber hráče</translation>
    </message>
    <message>
        <source>Włączaj! już chce grać!</source>
        <translation>Zapni to! Už chci hrát!</translation>
    </message>
    <message>
        <source>Imię gracza</source>
        <translation>Jméno hráče</translation>
    </message>
    <message>
        <source>Rok urodzenia</source>
        <translation>Rok narození</translation>
    </message>
    <message>
        <source>Kraj</source>
        <translation>Země</translation>
    </message>
    <message>
        <source>Zdjęcie gracza</source>
        <translation>Fotka hráče</translation>
    </message>
    <message>
        <source>Kliknij, aby wybrać inne zdjęcie</source>
        <translation>Klikni a vyber jinou fotku</translation>
    </message>
    <message>
        <source>Graj</source>
        <translation>Hrát</translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Zamknij i graj</source>
        <translation>Zavřít a hrát</translation>
    </message>
    <message>
        <source>Poziom normalny (7 kolorów kulek, bonusy)</source>
        <translation>Normální úroveň (7 barev kuliček, bonusy)</translation>
    </message>
    <message>
        <source>Poziom treningowy (5 kolorów kulek, gra 10 minut)</source>
        <translation>Tréninková úroveň (5 barev kuliček, hra na 10 minut)</translation>
    </message>
    <message>
        <source>Poziom dla dzieci (3 kolory kulek, brak bonusów)</source>
        <translation>Úroveň pro děti (3 barvy kuliček, bez bonusů)</translation>
    </message>
</context>
<context>
    <name>TFrmSet</name>
    <message>
        <source>Język:</source>
        <translation>Jazyk:</translation>
    </message>
    <message>
        <source>Język gry</source>
        <translation>Jazyk hry</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systém</translation>
    </message>
    <message>
        <source>Marblix – Ustawienia</source>
        <translation>Marblix – Nastavení</translation>
    </message>
    <message>
        <source>Szybkość kulek</source>
        <translation>Rychlost kuliček</translation>
    </message>
    <message>
        <source>Wybierz kulki</source>
        <translation>Vyber kuličky</translation>
    </message>
    <message>
        <source>Wybierz skórkę</source>
        <translation>Vyber skin</translation>
    </message>
    <message>
        <source>WBUDOWANE</source>
        <translation>VESTAVĚNÉ</translation>
    </message>
    <message>
        <source>Dźwięk włączony / wyłączony</source>
        <translation>Zvuk zapnut / vypnut</translation>
    </message>
    <message>
        <source>Włącz, jeśli znikające kulki migają</source>
        <translation>Zapni, pokud mizející kuličky blikají</translation>
    </message>
    <message>
        <source>Problem z Grafiką!</source>
        <translation>Problém s grafikou!</translation>
    </message>
    <message>
        <source>Kasuj wyniki gry na 7 kolorów kulek</source>
        <translation>Smazat výsledky hry se 7 barvami kuliček</translation>
    </message>
    <message>
        <source>Kasuj wyniki gry na 5 kolorów kulek</source>
        <translation>Smazat výsledky hry s 5 barvami kuliček</translation>
    </message>
    <message>
        <source>Kasuj wyniki gry na 3 kolory kulek</source>
        <translation>Smazat výsledky hry se 3 barvami kuliček</translation>
    </message>
    <message>
        <source>Kasuj wszystkie wyniki</source>
        <translation>Smazat všechny výsledky</translation>
    </message>
    <message>
        <source>Wyślij swoje najlepsze wyniki</source>
        <translation>Odešli své nejlepší výsledky</translation>
    </message>
    <message>
        <source>Wyślij moje wyniki na Top Liste Internetową!</source>
        <translation>Odeslat mé výsledky na internetový Top List!</translation>
    </message>
    <message>
        <source>O grze Marblix</source>
        <translation>O hře Marblix</translation>
    </message>
    <message>
        <source>Schowaj się bo idzie szef !</source>
        <translation>Schovej se, jde šéf!</translation>
    </message>
    <message>
        <source>Gotowe - wracam do gry</source>
        <translation>Hotovo – zpět do hry</translation>
    </message>
    <message>
        <source>Skórka &quot;%1&quot;, wiersz %2:
%3</source>
        <translation>Skin „%1“, řádek %2:
%3</translation>
    </message>
    <message>
        <source>Kulki</source>
        <translation>Kuličky</translation>
    </message>
    <message>
        <source>Skórka</source>
        <translation>Skin</translation>
    </message>
    <message>
        <source>Szybkość kulek: %1</source>
        <translation>Rychlost kuliček: %1</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Skasuj</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Nie kasuj</source>
        <translation>Nemazat</translation>
    </message>
    <message>
        <source>Skasować wyniki gracza %1 z poziomu normalnego (7 kolorów kulek)?</source>
        <translation>Smazat výsledky hráče %1 z normální úrovně (7 barev kuliček)?</translation>
    </message>
    <message>
        <source>Skasować wyniki gracza %1 z poziomu treningowego (5 kolorów kulek)?</source>
        <translation>Smazat výsledky hráče %1 z tréninkové úrovně (5 barev kuliček)?</translation>
    </message>
    <message>
        <source>Skasować wyniki gracza %1 z poziomu dla dzieci (3 kolory kulek)?</source>
        <translation>Smazat výsledky hráče %1 z úrovně pro děti (3 barvy kuliček)?</translation>
    </message>
    <message>
        <source>Skasować wszystkie wyniki gracza %1?</source>
        <translation>Smazat všechny výsledky hráče %1?</translation>
    </message>
    <message>
        <source>Zniknie cała jego tabela dziesięciu najlepszych wyników, ze wszystkich poziomów. Tego nie da się cofnąć.</source>
        <translation>Zmizí celá jeho tabulka deseti nejlepších výsledků ze všech úrovní. To nejde vrátit.</translation>
    </message>
    <message>
        <source>Wyniki z pozostałych poziomów zostają. Tego nie da się cofnąć.</source>
        <translation>Výsledky ostatních úrovní zůstanou. To nejde vrátit.</translation>
    </message>
</context>
</TS>
