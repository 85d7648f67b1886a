#ifndef UTIL_CHAINES_H
#define UTIL_CHAINES_H

// Conversions between text and numbers, and the console questions of the menus.
// Console functions read whole lines of standard input; prompts are the callers'.

#include <iosfwd>
#include <string>

template <class T>
class Tableau;

// Integer at the start of the text (leading white space skipped); 0 when there is none.
int ChangeEntier(const std::string& s);
int ChangeEntier(const char* s);
// Real at the start of the text (leading white space skipped); 0 when there is none.
double ChangeReel(const std::string& s);
double ChangeReel(const char* s);
// True when the whole text is one number: a real for base 10, an integer for base 8 or 16.
bool isNumeric(const char* s, int base);
// Decimal digits of a non-negative value; a negative value stops the run.
std::string ChangeEntierSTring(int n);
// The value as a default-formatted stream writes it (6 significant digits).
std::string ChangeReelSTring(double x);
// The character '0' to '9' of a digit; outside 0..9 stops the run.
char ChangeEntierChar(int a);
// Lower-case copy, one character at a time.
std::string Minuscules(const std::string& s);
// True when the string equals one element of the table.
bool ExisteString(const Tableau<std::string>& tab, const std::string& s);
// True when lu is not attendu but comes within two edits of it (a letter changed, added,
// removed, or two neighbours swapped count one each): a label of a record misspelt, rather
// than another word. Words shorter than four characters are never taken for one another.
bool Mot_mal_ecrit(const std::string& lu, const std::string& attendu);
// Next non-blank character of the stream, left in it; ' ' when there is none.
char Picococar(std::istream& flot);

// Polling point of the console questions: when a signal has been recorded, standard input
// is cleared (a read cut short by the signal leaves it looking ended) and the signal is
// taken (Traite_signal_en_attente): SIGTERM stops the run, SIGINT opens the menu at a
// terminal and stops the run otherwise. True when a signal was taken and the menu
// returned: the read is then to be made again.
bool Signal_pendant_saisie();
// Next character of standard input, left in it (EOF at the end of input); a signal
// recorded before or during the wait is taken first (see Signal_pendant_saisie).
int Regard_console();

// True once standard input has nothing more to give: the console dialogues then stop.
bool FinEntreeConsole();
// True when standard input is a terminal. Otherwise (a file, a pipe held open by a batch
// runner) no one may be there to answer: the questions that must not wait then take
// their default without reading.
bool Console_interactive();
// Next console line as typed; empty after a bare end of line or at the end of input.
std::string lect_chaine();
// Next console line, or defaut after a bare end of line or at the end of input.
std::string lect_return_defaut(bool affiche, const std::string& defaut);
// Number at the start of the next console line (0 when none).
double lect_double();
// "o" or "n" (either case); after a bare end of line or at the end of input, the last
// refused answer, lower-cased (empty when none), which callers take as a refusal.
std::string lect_o_n(bool affiche);
// "1" or "0"; asks again on any other answer; at the end of input stops the run (Sortie(0)).
std::string lect_1_0(bool affiche);

#endif
