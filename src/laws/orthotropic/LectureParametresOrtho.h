#ifndef LECTUREPARAMETRESORTHO_H
#define LECTUREPARAMETRESORTHO_H

// Reading, printing and restart of what the orthotropic laws share: the moduli (values or
// scalar functions nD, a function named "_" being owned by the law), the frame name and the
// settings block with its common words. Each law keeps one reader describing it: its class
// name (used in the messages), the names of its parameters and the words of its block.

#include <functional>
#include <iosfwd>
#include <string>

#include "enums/Enum_comp.h"

class Fonction_nD;
class LesFonctions_nD;
class UtilLecture;

class LectureParametresOrtho
{
 public:
  // The settings every orthotropic law reads in its block.
  struct Reglages
  {
    int& type_transport;
    int& cas_calcul;
    int& sortie_post;
  };
  // A word of the settings block proper to the law: true when it was one (and was read).
  using Reglage_propre = std::function<bool(const std::string& mot)>;

  // nom_loi: the class name in the messages; mots: the words of the block a record may still
  // hold when the reader leaves it (the parameters "name=" are added); fin_inconnu: what
  // follows the name line of an unknown setting word.
  constexpr LectureParametresOrtho(const char* nom_loi_, const char* const* noms_para_, int nb_para_,
                                   const char* const* mots_, int nb_mots_, const char* fin_inconnu_ = "")
      : nom_loi(nom_loi_),
        noms_para(noms_para_),
        nb_para(nb_para_),
        mots(mots_),
        nb_mots(nb_mots_),
        fin_inconnu(fin_inconnu_)
  {
  }

  // A function owned by the law (read inline, named "_").
  static bool Interne(const Fonction_nD* f);
  // Deletes the owned functions and empties the table.
  static void Libere(Fonction_nD** fct_para, int nb_para);
  // Copies the values, shares named functions and clones owned ones; true when no function.
  static bool Copie(const double* para_a, Fonction_nD* const* fct_a, double* para, Fonction_nD** fct_para,
                    int nb_para);

  // Reads "<cle> <cle_fct> <name or kind>" on the current record: the registry's function of
  // that name, else a function defined in place (named "_"; interne then true), which must
  // be scalar or it is a reading error (appelant: the reader, in the message).
  static Fonction_nD* Lecture_fonction(UtilLecture* entreePrinc, LesFonctions_nD& lesFonctionsnD,
                                       const std::string& appelant, const std::string& cle,
                                       const std::string& cle_fct, bool& interne);
  // Leaving the current record: a word of the block still unread on it is a reading error.
  void Verifie_reste(UtilLecture* entreePrinc) const;
  // The same on a record the law reads to its end: any other word (or number) left on it is
  // one too many, refused with the law loi, the file and the line.
  void Verifie_fin_du_record(UtilLecture* entreePrinc, Enum_comp loi) const;
  // Reads the parameters, "nom_repere_associe_" and the optional settings block (cas_calcul
  // reset to 0 first) and checks the rest of the record.
  // constants: false as soon as a parameter is a function. A parameter given as a number
  // is checked for the law loi: the moduli E in their bounds, G strictly positive, the ratios
  // finite numbers.
  void Lecture(UtilLecture* entreePrinc, LesFonctions_nD& lesFonctionsnD, const std::string& appelant, double* para,
               Fonction_nD** fct_para, bool& constants, std::string& nom_repere, const Reglages& reglages,
               const Reglage_propre& propre, Enum_comp loi) const;
  // The value of a setting word mot, or a reading error.
  static void Lit_entier(UtilLecture* entreePrinc, const std::string& mot, int& v);
  static void Lit_reel(UtilLecture* entreePrinc, const std::string& mot, double& v);

  // 0 with reasons when a parameter, cas_calcul or the frame name is not defined, else ret.
  int Test_complet(int ret, const double* para, Fonction_nD* const* fct_para, int cas_calcul,
                   const std::string& nom_repere) const;
  // The parameters as Affiche prints them.
  void Affiche_para(const double* para, Fonction_nD* const* fct_para) const;
  // The calculation case as Affiche prints it.
  static void Affiche_cas(int cas_calcul);

  // The four convexity conditions of the moduli p (E1 E2 E3 nu12 nu13 nu23 first); dire:
  // a warning for each one that fails.
  static bool Convexite(const double* p, bool dire);

  // Restart record of the parameters, then of the frame name and the calculation case.
  void Ecriture_para(std::ostream& sort, int cas, const double* para, Fonction_nD* const* fct_para) const;
  static void Ecriture_repere(std::ostream& sort, const std::string& nom_repere, int cas_calcul);
  // Reads them back; constants: false as soon as a parameter is a function.
  void Lecture_para(std::istream& ent, int cas, LesFonctions_nD& lesFonctionsnD, double* para,
                    Fonction_nD** fct_para, bool& constants) const;
  // Reads the frame name and the case, then the word that follows them.
  static void Lecture_repere(std::istream& ent, std::string& nom_repere, int& cas_calcul);

 private:
  bool Mot_de_la_loi(const std::string& mot) const;
  // Verifie_reste on the words of reste.
  void Verifie_reste_de(UtilLecture* entreePrinc, std::istream& reste) const;
  void Lecture_reglages(UtilLecture* entreePrinc, const Reglages& reglages, const Reglage_propre& propre,
                        Enum_comp loi) const;

  const char* nom_loi;
  const char* const* noms_para;
  int nb_para;
  const char* const* mots;
  int nb_mots;
  const char* fin_inconnu;
};

#endif
