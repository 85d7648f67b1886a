#ifndef LECTUREHYPERW_H
#define LECTUREHYPERW_H

// What the readers of the hyperelastic laws of this folder share: keyword
// tests on the current record, the move to the next record that refuses to leave a
// recognised keyword unread, the functions nD given by name or in place and their block,
// the printing of a curve or a function, and the optional " sortie_post= " of the restart
// record.

#include <functional>
#include <iosfwd>
#include <string>

class Courbe1D;
class FonctionLoi;
class Fonction_nD;
class LesFonctions_nD;
class UtilLecture;

class LectureHyperW
{
 public:
  // The recognised keywords of a law: a null-terminated list of words.
  using Mots = const char* const*;

  // Whether the current record holds mot (plain substring of the whole record).
  static bool Contient(const UtilLecture* entreePrinc, const char* mot);
  // Whether the part of the current record not read yet holds the word mot.
  static bool Reste(const UtilLecture* entreePrinc, const char* mot);
  // Passes the label to the reading buffer's message and throws the reading error (the
  // message itself is printed by the caller).
  [[noreturn]] static void Erreur(UtilLecture* entreePrinc, const std::string& etiquette);
  // The reading error for the recognised keyword mot left unread on its record.
  [[noreturn]] static void Mot_non_lu(UtilLecture* entreePrinc, const char* classe, const std::string& mot);
  // A word of mots still unread on the current record is a reading error naming it; given
  // the law's name loi, any other word (or number) too, one too many after the data.
  static void Verifie_reste(UtilLecture* entreePrinc, const char* classe, Mots mots,
                            const std::string& loi = std::string());
  // Leaves the current record: a word still unread on it is a reading error, as for
  // Verifie_reste; then the next record.
  static void Avance(UtilLecture* entreePrinc, const char* classe, Mots mots, const std::string& loi = std::string());
  // Advances as Avance, unless a word of suite still stands unread on the record: what
  // follows is then read from it.
  static void Suite(UtilLecture* entreePrinc, const char* classe, Mots mots, Mots suite,
                    const std::string& loi = std::string());
  // A real of the current record; a word in its place is a reading error naming nom.
  static double Nombre(UtilLecture* entreePrinc, const char* classe, const char* nom);
  // The next word names a function nD of the registry, or the kind of a function defined
  // in place (named "_", read from the command file, owned by the caller); an in-place
  // function must be scalar. thermo becomes true when the function reads the temperature.
  static Fonction_nD* Lecture_fonction(UtilLecture* entreePrinc, LesFonctions_nD& lesFonctionsnD,
                                       const char* classe, bool& thermo);
  // Whether f's arguments hold the temperature.
  static bool Depend_temperature(const Fonction_nD& f);
  // The block opened by avec_nD_ (the current record holds it, unread): one function per
  // record after the keyword that cible turns into its place (cible prints its own message
  // and throws for a keyword of no place), up to the record holding
  // fin_parametres_avec_nD_, left current with the stream after that word. A section
  // keyword inside the block, or a recognised keyword before the closing word, is an error.
  // The records of that block after its opening one: each function record is read and
  // left as above, up to the record holding fin_parametres_avec_nD_, left current and unread.
  static void Lecture_lignes_nD(UtilLecture* entreePrinc, LesFonctions_nD& lesFonctionsnD, const char* classe,
                                Mots mots, const std::function<FonctionLoi&(const std::string&)>& cible,
                                bool& thermo);
  static void Lecture_bloc_nD(UtilLecture* entreePrinc, LesFonctions_nD& lesFonctionsnD, const char* classe,
                              Mots mots, const std::function<FonctionLoi&(const std::string&)>& cible,
                              bool& thermo);
  // Its name, or its whole definition when it is defined in place.
  static void Affiche(const Courbe1D* c);
  static void Affiche(const Fonction_nD* f);
  // The restart record's " sortie_post= " and its value, and its reading when present (a
  // record written without it leaves sortie_post unchanged and the stream where it was).
  static void Ecrit_sortie_post(std::ostream& sort, int sortie_post);
  static void Lit_sortie_post(std::istream& ent, int& sortie_post);
};

#endif
