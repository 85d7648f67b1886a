#ifndef PONDERATION_OUTILS_H
#define PONDERATION_OUTILS_H

// What the weighting classes share: ownership of curves and functions (one named "_" was
// defined in place and belongs to the weighting, any other one to its registry), the
// reading of a curve or function reference from the command file, and the checked
// reading of their restart records (a missing, unreadable or unexpected word, or a count
// out of range, prints a message naming the reader and stops the run).

#include <iosfwd>
#include <string>

template <class T> class Tableau;
class Courbe1D;
class Fonction_nD;
class LesCourbes1D;
class LesFonctions_nD;
class UtilLecture;

class Ponderation_outils
{
 public:
  // Largest count accepted in a restart record of a weighting.
  static constexpr int nb_maxi_entrees = 1000;

  // ---- ownership
  // Whether the curve (function) is defined in place, hence owned by its weighting.
  static bool Interne(const Courbe1D* c);
  static bool Interne(const Fonction_nD* f);
  // Deletes an owned curve (function) and sets the pointer to null; a registry one is
  // only forgotten.
  static void Libere(Courbe1D*& c);
  static void Libere(Fonction_nD*& f);
  // What a copy of the weighting holds: a new clone of an owned curve (function), the
  // same pointer otherwise.
  static Courbe1D* Copie(Courbe1D* c);
  static Fonction_nD* Copie(Fonction_nD* f);

  // ---- command file
  // The curve of the reference nom: the registry's curve of that name, else a new curve
  // of the kind nom, named "_", that reads its data from the command file (owned by the
  // caller); an unknown kind stops the run.
  static Courbe1D* Courbe_reference(const std::string& nom, UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D);
  // The same for a function.
  static Fonction_nD* Fonction_reference(const std::string& nom, UtilLecture* entreePrinc,
                                         LesFonctions_nD& lesFonctionsnD);

  // ---- the function of a weighting by a function (classe names it in the messages)
  // Reads the reference from the current record into nom; f stays when it is named so,
  // else it is released and replaced by the function of the reference.
  static void Lecture_fonction(UtilLecture* entreePrinc, LesFonctions_nD& lesFonctionsnD, std::string& nom,
                               Fonction_nD*& f);
  // Binds the registry function nom unless f is already named so; a missing one stops.
  static void Affectation_fonction(LesFonctions_nD& lesFonctionsnD, const std::string& nom, Fonction_nD*& f,
                                   const std::string& classe);
  // The record of f: "fonction " and the registry's reference record, or "pointeur_null ".
  static void Ecriture_fonction(std::ostream& sort, int cas, Fonction_nD* f);
  // Reads it back into f.
  static void Lecture_fonction(std::istream& ent, int cas, LesFonctions_nD& lesFonctionsnD, Fonction_nD*& f,
                               const char* lieu);

  // ---- restart records; lieu names the reader in the messages
  // The next word; a missing one stops.
  static std::string Mot(std::istream& ent, const char* lieu);
  // The next word, which must be attendu.
  static void Label(std::istream& ent, const std::string& attendu, const char* lieu);
  // The next word, which must be one of the two given; returns true for the first.
  static bool Choix(std::istream& ent, const std::string& premier, const std::string& second, const char* lieu);
  // A count, which must lie in [0, nb_maxi_entrees].
  static int Compte(std::istream& ent, const char* lieu);
  // The head of a table ("Tableau", its label, the count); returns the count, checked
  // as by Compte.
  static int Taille_tableau(std::istream& ent, const char* lieu);
  // A table of words.
  static void Tableau_mots(std::istream& ent, Tableau<std::string>& tab, const char* lieu);
  // A table of flags written as 0 or 1.
  static void Tableau_booleens(std::istream& ent, Tableau<bool>& tab, const char* lieu);
  // Stops when the stream failed (after a record read by a registry or a curve).
  static void Verif_flux(std::istream& ent, const char* lieu);
  // Stops with the message after the unexpected word lu.
  [[noreturn]] static void Erreur(const std::string& message, const std::string& lu, const char* lieu);
};

#endif
