<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="pl_PL">
<context>
    <name>HttpFront</name>
    <message>
        <source>Za duże nagłówki żądania.</source>
        <translation>Intestazioni della richiesta troppo grandi.</translation>
    </message>
    <message>
        <source>Niepoprawne żądanie HTTP.</source>
        <translation>Richiesta HTTP non valida.</translation>
    </message>
    <message>
        <source>Przesłane dane są za duże (najwyżej 512 KB).</source>
        <translation>I dati inviati sono troppo grandi (al massimo 512 KB).</translation>
    </message>
    <message>
        <source>Serwer wyników jest chwilowo przeciążony. Spróbuj ponownie później.</source>
        <translation>Il server dei punteggi è sovraccarico in questo momento. Riprova più tardi.</translation>
    </message>
    <message>
        <source>Serwer wyników jest chwilowo niedostępny. Spróbuj ponownie później.</source>
        <translation>Il server dei punteggi non è disponibile in questo momento. Riprova più tardi.</translation>
    </message>
</context>
<context>
    <name>ReplayPage</name>
    <message>
        <source>Ta gra nie ma sprawdzonej powtórki.</source>
        <translation>Questa partita non ha una registrazione verificata.</translation>
    </message>
    <message>
        <source>puste pole</source>
        <translation>casella vuota</translation>
    </message>
    <message>
        <source>czerwona kulka</source>
        <translation>biglia rossa</translation>
    </message>
    <message>
        <source>zielona kulka</source>
        <translation>biglia verde</translation>
    </message>
    <message>
        <source>niebieska kulka</source>
        <translation>biglia blu</translation>
    </message>
    <message>
        <source>żółta kulka</source>
        <translation>biglia gialla</translation>
    </message>
    <message>
        <source>fioletowa kulka</source>
        <translation>biglia viola</translation>
    </message>
    <message>
        <source>turkusowa kulka</source>
        <translation>biglia turchese</translation>
    </message>
    <message>
        <source>biała kulka</source>
        <translation>biglia bianca</translation>
    </message>
    <message>
        <source>czarna kulka</source>
        <translation>biglia nera</translation>
    </message>
    <message>
        <source>Losowy</source>
        <translation>Casuale</translation>
    </message>
    <message>
        <source>Inne Kolory</source>
        <translation>Altri colori</translation>
    </message>
    <message>
        <source>Dwa Ruchy</source>
        <translation>Due mosse</translation>
    </message>
    <message>
        <source>Cofnij Ruch</source>
        <translation>Annulla mossa</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Skasuj</source>
        <translation>Cancella</translation>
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
        <translation>Nera</translation>
    </message>
    <message>
        <source>Super Bonus</source>
        <translation>Super Bonus</translation>
    </message>
    <message>
        <source>Marblix – powtórka gry</source>
        <translation>Marblix – registrazione della partita</translation>
    </message>
    <message>
        <source>Powtórka gry</source>
        <translation>Registrazione della partita</translation>
    </message>
    <message>
        <source>Poziom: %1, punkty: %2</source>
        <translation>Livello: %1, punti: %2</translation>
    </message>
    <message>
        <source>Ruch %1 z %2, punkty: %3</source>
        <translation>Mossa %1 di %2, punti: %3</translation>
    </message>
    <message>
        <source>brak</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>Punkty bomby: %1</source>
        <translation>Punti bomba: %1</translation>
    </message>
    <message>
        <source>Odtwórz</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Pauza</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Plansza</source>
        <translation>Tabellone</translation>
    </message>
    <message>
        <source>Powtórka gry potrzebuje JavaScriptu.</source>
        <translation>La registrazione della partita richiede JavaScript.</translation>
    </message>
    <message>
        <source>Następne kulki</source>
        <translation>Prossime biglie</translation>
    </message>
    <message>
        <source>Bonusy</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Poprzedni ruch</source>
        <translation>Mossa precedente</translation>
    </message>
    <message>
        <source>Następny ruch</source>
        <translation>Mossa successiva</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Ruch</source>
        <translation>Mossa</translation>
    </message>
</context>
<context>
    <name>ScoreRecord</name>
    <message>
        <source>rekord wyniku musi mieć 11 pól oddzielonych znakiem |</source>
        <translation>un record di punteggio deve avere 11 campi separati da |</translation>
    </message>
    <message>
        <source>wynik musi być nieujemną liczbą całkowitą</source>
        <translation>il punteggio deve essere un numero intero non negativo</translation>
    </message>
    <message>
        <source>poziom gry nie zgadza się z liczbą kolorów kulek</source>
        <translation>il livello di gioco non corrisponde al numero di colori delle biglie</translation>
    </message>
    <message>
        <source>nieobsługiwana wersja gry</source>
        <translation>versione del gioco non supportata</translation>
    </message>
    <message>
        <source>nieznany kraj albo kod kraju niezgodny z jego nazwą</source>
        <translation>paese sconosciuto, o un codice di paese che non corrisponde al suo nome</translation>
    </message>
    <message>
        <source>imię gracza musi mieć od 1 do 30 znaków w UTF-8, w tym widoczne, bez znaku |, znaków sterujących i znaków zmiany kierunku tekstu</source>
        <translation>il nome del giocatore deve avere da 1 a 30 caratteri in UTF-8, alcuni visibili, senza |, caratteri di controllo o caratteri di cambio di direzione del testo</translation>
    </message>
    <message>
        <source>rok urodzenia może mieć najwyżej 4 znaki w UTF-8, bez znaku |, znaków sterujących i znaków zmiany kierunku tekstu</source>
        <translation>l’anno di nascita può avere al massimo 4 caratteri in UTF-8, senza |, caratteri di controllo o caratteri di cambio di direzione del testo</translation>
    </message>
    <message>
        <source>liczby kontrolne nie zgadzają się z wynikiem</source>
        <translation>i numeri di controllo non corrispondono al punteggio</translation>
    </message>
    <message>
        <source>zdjęcie musi być zapisane szesnastkowo (parzysta liczba cyfr 0-9, A-F)</source>
        <translation>la foto deve essere scritta in esadecimale (un numero pari di cifre 0-9, A-F)</translation>
    </message>
    <message>
        <source>zdjęcie nie jest obrazem JPEG</source>
        <translation>la foto non è un’immagine JPEG</translation>
    </message>
    <message>
        <source>zdjęcie jest większe niż 64 KB</source>
        <translation>la foto è più grande di 64 KB</translation>
    </message>
    <message>
        <source>pole 10 rekordu musi być puste albo zawierać zapis gry</source>
        <translation>il campo 10 del record deve essere vuoto o contenere la registrazione della partita</translation>
    </message>
</context>
<context>
    <name>ScoreService</name>
    <message>
        <source>Niedozwolona metoda.</source>
        <translation>Metodo non consentito.</translation>
    </message>
    <message>
        <source>Nieznany poziom gry.</source>
        <translation>Livello di gioco sconosciuto.</translation>
    </message>
    <message>
        <source>Niepoprawny identyfikator komputera.</source>
        <translation>Identificativo del computer non valido.</translation>
    </message>
    <message>
        <source>Nieznany kraj.</source>
        <translation>Paese sconosciuto.</translation>
    </message>
    <message>
        <source>Lista wyników jest chwilowo niedostępna.</source>
        <translation>La lista dei punteggi non è disponibile in questo momento.</translation>
    </message>
    <message>
        <source>Nie ma takiej strony.</source>
        <translation>Questa pagina non esiste.</translation>
    </message>
    <message>
        <source>Za dużo wysyłanych wyników. Spróbuj ponownie za minutę.</source>
        <translation>Troppi punteggi inviati. Riprova tra un minuto.</translation>
    </message>
    <message>
        <source>Przesłane dane są za duże (najwyżej 512 KB).</source>
        <translation>I dati inviati sono troppo grandi (al massimo 512 KB).</translation>
    </message>
    <message>
        <source>Serwer wyników jest chwilowo niedostępny. Spróbuj ponownie później.</source>
        <translation>Il server dei punteggi non è disponibile in questo momento. Riprova più tardi.</translation>
    </message>
    <message>
        <source>Niepoprawny numer zdjęcia.</source>
        <translation>Numero di foto non valido.</translation>
    </message>
    <message>
        <source>Zdjęcie jest chwilowo niedostępne.</source>
        <translation>La foto non è disponibile in questo momento.</translation>
    </message>
    <message>
        <source>Nie ma takiego zdjęcia.</source>
        <translation>Questa foto non esiste.</translation>
    </message>
    <message>
        <source>ten serwer przyjmuje tylko wyniki z powtórką gry</source>
        <translation>questo server accetta solo punteggi con la registrazione della partita</translation>
    </message>
    <message>
        <source>Serwer wyników nie zdążył sprawdzić powtórki gry. Spróbuj ponownie później.</source>
        <translation>Il server dei punteggi non è riuscito a verificare in tempo la registrazione della partita. Riprova più tardi.</translation>
    </message>
    <message>
        <source>powtórka gry jest uszkodzona</source>
        <translation>la registrazione della partita è danneggiata</translation>
    </message>
    <message>
        <source>sprawdzenie powtórki gry trwałoby zbyt długo</source>
        <translation>la verifica della registrazione della partita richiederebbe troppo tempo</translation>
    </message>
    <message>
        <source>powtórka gry nie zaczyna się od nowej gry</source>
        <translation>la registrazione della partita non inizia con una nuova partita</translation>
    </message>
    <message>
        <source>powtórka gry zawiera ruch, którego gra nie przyjmuje</source>
        <translation>la registrazione della partita contiene una mossa che il gioco non accetta</translation>
    </message>
    <message>
        <source>powtórka gry nie kończy się razem z grą</source>
        <translation>la registrazione della partita non finisce insieme alla partita</translation>
    </message>
    <message>
        <source>powtórka gry daje inną liczbę punktów</source>
        <translation>la registrazione della partita dà un altro numero di punti</translation>
    </message>
    <message>
        <source>powtórka gry jest z innego poziomu</source>
        <translation>la registrazione della partita è di un altro livello</translation>
    </message>
</context>
<context>
    <name>TopListPage</name>
    <message>
        <source>Normalny</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>7 kolorów kulek, bonusy</source>
        <translation>7 colori di biglie, bonus</translation>
    </message>
    <message>
        <source>Treningowy</source>
        <translation>Allenamento</translation>
    </message>
    <message>
        <source>5 kolorów kulek, 10 minut</source>
        <translation>5 colori di biglie, 10 minuti</translation>
    </message>
    <message>
        <source>Dla dzieci</source>
        <translation>Bambini</translation>
    </message>
    <message>
        <source>3 kolory kulek</source>
        <translation>3 colori di biglie</translation>
    </message>
    <message>
        <source>Miejsce</source>
        <translation>Posto</translation>
    </message>
    <message>
        <source>Gracz</source>
        <translation>Giocatore</translation>
    </message>
    <message>
        <source>Kraj</source>
        <translation>Paese</translation>
    </message>
    <message>
        <source>Punkty</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>rocznik %1</source>
        <translation>classe %1</translation>
    </message>
    <message>
        <source>Światowa lista najlepszych wyników gry Marblix: najlepsi gracze świata i każdego kraju na trzech poziomach gry.</source>
        <translation>La classifica mondiale dei migliori punteggi di Marblix: i migliori giocatori del mondo e di ogni paese nei tre livelli del gioco.</translation>
    </message>
    <message>
        <source>Światowa lista najlepszych wyników</source>
        <translation>Classifica mondiale dei migliori punteggi</translation>
    </message>
    <message>
        <source>Liczba osób online: %1</source>
        <translation>Giocatori online: %1</translation>
    </message>
    <message>
        <source>Marblix – światowa lista wyników</source>
        <translation>Marblix – classifica mondiale dei punteggi</translation>
    </message>
    <message>
        <source>Poziomy gry</source>
        <translation>Livelli di gioco</translation>
    </message>
    <message>
        <source>Pokaż</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Świat</source>
        <translation>Mondo</translation>
    </message>
    <message>
        <source>najlepsza setka</source>
        <translation>i migliori cento</translation>
    </message>
    <message>
        <source>Nikt jeszcze nie wysłał wyniku na tym poziomie. Twój może być pierwszy!</source>
        <translation>Nessuno ha ancora inviato un punteggio a questo livello. Il tuo potrebbe essere il primo!</translation>
    </message>
    <message>
        <source>najlepsi w kraju</source>
        <translation>i migliori del paese</translation>
    </message>
    <message>
        <source>Z tego kraju nikt jeszcze nie wysłał wyniku na tym poziomie.</source>
        <translation>Da questo paese nessuno ha ancora inviato un punteggio a questo livello.</translation>
    </message>
    <message>
        <source>Wyniki wysyła gra Marblix: Ustawienia → „Wyślij moje wyniki na Top Liste Internetową!”. Liczy się najlepszy wynik każdego gracza na każdym poziomie.</source>
        <translation>I punteggi li invia il gioco Marblix: Impostazioni → «Invia i miei punteggi alla Top List su Internet!». Conta il miglior punteggio di ogni giocatore a ogni livello.</translation>
    </message>
    <message>
        <source>Marblix – błąd %1</source>
        <translation>Marblix – errore %1</translation>
    </message>
    <message>
        <source>Błąd %1</source>
        <translation>Errore %1</translation>
    </message>
    <message>
        <source>Przejdź do listy wyników</source>
        <translation>Vai alla classifica</translation>
    </message>
    <message>
        <source>sprawdzony</source>
        <translation>verificato</translation>
    </message>
    <message>
        <source>Obejrzyj grę</source>
        <translation>Guarda la partita</translation>
    </message>
</context>
<context>
    <name>UploadForm</name>
    <message>
        <source>Niepoprawnie zapisane dane formularza.</source>
        <translation>Dati del modulo scritti male.</translation>
    </message>
    <message>
        <source>Niepoprawnie zakodowane dane formularza.</source>
        <translation>Dati del modulo codificati male.</translation>
    </message>
    <message>
        <source>Nieznane pole w przesłanych danych.</source>
        <translation>Campo sconosciuto nei dati inviati.</translation>
    </message>
    <message>
        <source>Pole %1 występuje więcej niż raz.</source>
        <translation>Il campo %1 compare più di una volta.</translation>
    </message>
    <message>
        <source>Brak identyfikatora komputera (pole mac).</source>
        <translation>Manca l’identificativo del computer (campo mac).</translation>
    </message>
    <message>
        <source>Niepoprawny identyfikator komputera.</source>
        <translation>Identificativo del computer non valido.</translation>
    </message>
    <message>
        <source>Odrzucono wynik %1 (%2 kolorów kulek): %3.</source>
        <translation>Punteggio %1 (colori di biglie: %2) rifiutato: %3.</translation>
    </message>
    <message>
        <source>Brak wyników do wysłania.</source>
        <translation>Nessun punteggio da inviare.</translation>
    </message>
</context>
</TS>
