/*
 * Gives the weighting classes one ownership rule and one way to read their curves, functions and
 * restart records. Ownership is carried by the object's name alone: "_" means owned, and release
 * and copy both rely on it. References from the command file are looked up in the registry first,
 * and otherwise taken as a kind whose data follow. The restart readers are built on small word
 * readers that end in Erreur, which does not return, so their callers go on without testing a
 * status.
 */
#include "laws/composed/Ponderation_outils.h"

#include <cstdlib>
#include <iostream>
#include <sstream>
#include <memory>

#include "containers/Tableau.h"
#include "enums/EnumCourbe1D.h"
#include "enums/EnumFonction_nD.h"
#include "frame/UtilLecture.h"
#include "frame/Verif.h"
#include "functions/courbes/Courbe1D.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"

bool Ponderation_outils::Interne(const Courbe1D* c) { return c != nullptr && c->NomCourbe() == "_"; }

bool Ponderation_outils::Interne(const Fonction_nD* f) { return f != nullptr && f->NomFonction() == "_"; }

// The name is read from the object itself, so a registry curve must still exist when it is
// released here.
void Ponderation_outils::Libere(Courbe1D*& c)
{
  if (Interne(c))
    delete c;
  c = nullptr;
}

void Ponderation_outils::Libere(Fonction_nD*& f)
{
  if (Interne(f))
    delete f;
  f = nullptr;
}

// Null is not internal, so a null pointer is copied as null.
Courbe1D* Ponderation_outils::Copie(Courbe1D* c) { return Interne(c) ? Courbe1D::New_Courbe1D(*c) : c; }

Fonction_nD* Ponderation_outils::Copie(Fonction_nD* f) { return Interne(f) ? Fonction_nD::New_Fonction_nD(*f) : f; }

Courbe1D* Ponderation_outils::Courbe_reference(const std::string& nom, UtilLecture* entreePrinc,
                                               LesCourbes1D& lesCourbes1D)
{
  lesCourbes1D.Verif_nom_ou_type(nom, *entreePrinc, "** lecture d'une courbe de ponderation **");
  // The registry has priority: a word that is both a registered name and a curve kind gives the
  // registered curve.
  if (lesCourbes1D.Existe(nom))
    return lesCourbes1D.Trouve(nom);
  // The unique_ptr frees the new curve if reading its data throws; release() then hands it to the
  // caller, which must free it through Libere.
  std::unique_ptr<Courbe1D> c(Courbe1D::New_Courbe1D("_", Id_Nom_Courbe1D(nom)));
  c->LectDonnParticulieres_courbes("_", entreePrinc);
  // The link to the registry is made once the curve has read its data.
  lesCourbes1D.Lien_courbe(c.get());
  return c.release();
}

Fonction_nD* Ponderation_outils::Fonction_reference(const std::string& nom, UtilLecture* entreePrinc,
                                                    LesFonctions_nD& lesFonctionsnD)
{
  if (lesFonctionsnD.Existe(nom))
    return lesFonctionsnD.Trouve(nom);
  Fonction_nD::Fin_entete(*entreePrinc, "_", Id_Nom_Fonction_nD(nom));
  std::unique_ptr<Fonction_nD> f(Fonction_nD::New_Fonction_nD("_", Id_Nom_Fonction_nD(nom)));
  f->LectDonnParticulieres_Fonction_nD("_", entreePrinc);
  lesFonctionsnD.Lien_fonction(f.get());
  return f.release();
}

void Ponderation_outils::Lecture_fonction(UtilLecture* entreePrinc, LesFonctions_nD& lesFonctionsnD,
                                          std::string& nom, Fonction_nD*& f)
{
  *(entreePrinc->flot_donnee) >> nom;
  // A function defined in place is named "_" while nom holds its kind, so reading a kind again
  // builds a new function.
  if (f != nullptr && f->NomFonction() == nom)
    return;
  // Libere leaves f null, so an exception in Fonction_reference cannot leave a dangling pointer in
  // the weighting.
  Libere(f);
  f = Fonction_reference(nom, entreePrinc, lesFonctionsnD);
}

void Ponderation_outils::Affectation_fonction(LesFonctions_nD& lesFonctionsnD, const std::string& nom,
                                              Fonction_nD*& f, const std::string& classe)
{
  if (f != nullptr && f->NomFonction() == nom)
    return;
  // Noted before Libere clears the pointer; it only selects the message, erreur1 when a function
  // was held and erreur2 when there was none.
  const bool tenue = f != nullptr;
  Libere(f);
  if (!lesFonctionsnD.Existe(nom))
  {
    if (tenue)
      KV_ARRET("\n **** erreur1 " << classe << "::Affectation_fonctions(..."
                                  << "\n on ne trouve pas la fonction " << nom
                                  << " il vaut mieux s'arreter !! car il manque des donnees " << std::endl);
    KV_ARRET("\n **** erreur2 " << classe << "::Affectation_fonctions(..."
                                << "\n on ne trouve pas la courbes " << nom
                                << " il vaut mieux s'arreter !! car il manque des donnees " << std::endl);
  }
  f = lesFonctionsnD.Trouve(nom);
}

void Ponderation_outils::Ecriture_fonction(std::ostream& sort, int cas, Fonction_nD* f)
{
  // The first word tells the reader which case follows, so a weighting without a function can be
  // restored as such.
  if (f != nullptr)
  {
    sort << "fonction ";
    LesFonctions_nD::Ecriture_pour_base_info(sort, cas, f);
  }
  else
    sort << "pointeur_null ";
}

void Ponderation_outils::Lecture_fonction(std::istream& ent, int cas, LesFonctions_nD& lesFonctionsnD,
                                          Fonction_nD*& f, const char* lieu)
{
  // Choix returns true for its first word, here "pointeur_null": a function held before the
  // restart is then dropped.
  if (Choix(ent, "pointeur_null", "fonction", lieu))
    Libere(f);
  else
  {
    // The current function is handed to the registry's reader and the pointer it returns takes its
    // place. The stream is tested afterwards because that record is not read through the checked
    // word readers.
    f = lesFonctionsnD.Lecture_pour_base_info(ent, cas, f);
    Verif_flux(ent, lieu);
  }
}

void Ponderation_outils::Erreur(const std::string& message, const std::string& lu, const char* lieu)
{
  KV_ARRET("\n *** erreur en lecture d'une ponderation, " << message << ", on a lu: (" << lu << ") \n " << lieu
                                                          << std::endl);
}

std::string Ponderation_outils::Mot(std::istream& ent, const char* lieu)
{
  std::string mot;
  ent >> mot;
  if (ent.fail() || mot.empty())
    Erreur("un mot manque", mot, lieu);
  return mot;
}

void Ponderation_outils::Label(std::istream& ent, const std::string& attendu, const char* lieu)
{
  std::string mot;
  ent >> mot;
  if (ent.fail() || mot != attendu)
    Erreur("on attendait " + attendu, mot, lieu);
}

bool Ponderation_outils::Choix(std::istream& ent, const std::string& premier, const std::string& second,
                               const char* lieu)
{
  std::string mot;
  ent >> mot;
  if (!ent.fail() && mot == premier)
    return true;
  if (!ent.fail() && mot == second)
    return false;
  // No return follows, since Erreur is declared noreturn.
  Erreur("on attendait " + premier + " ou " + second, mot, lieu);
}

int Ponderation_outils::Compte(std::istream& ent, const char* lieu)
{
  std::string mot;
  ent >> mot;
  char* fin = nullptr;
  // The word is read as text so that the whole of it can be checked: "12" gives 12, while "12x"
  // leaves fin on the x and is refused. An empty word gives -1 without calling strtol, and fin
  // then stays null.
  const long n = mot.empty() ? -1 : std::strtol(mot.c_str(), &fin, 10);
  // mot.empty() must be tested before *fin, which would otherwise dereference a null pointer. A
  // number too large for long is clamped by strtol and fails the upper bound, so the cast to int
  // loses nothing.
  if (ent.fail() || mot.empty() || *fin != '\0' || n < 0 || n > nb_maxi_entrees)
    Erreur("on attendait un nombre d'entrees de 0 a " + std::to_string(nb_maxi_entrees), mot, lieu);
  return static_cast<int>(n);
}

int Ponderation_outils::Taille_tableau(std::istream& ent, const char* lieu)
{
  // A table of three entries starts with "Tableau :taille= 3"; the blanks matter, since each part
  // is read as a separate word.
  Label(ent, "Tableau", lieu);
  Label(ent, ":taille=", lieu);
  return Compte(ent, lieu);
}

void Ponderation_outils::Tableau_mots(std::istream& ent, Tableau<std::string>& tab, const char* lieu)
{
  const int n = Taille_tableau(ent, lieu);
  // The count is already limited to nb_maxi_entrees, so a damaged record cannot ask for a huge
  // table. A count of 0 leaves an empty table.
  tab.Change_taille(n);
  for (int i = 1; i <= n; ++i)
    tab(i) = Mot(ent, lieu);
}

void Ponderation_outils::Tableau_booleens(std::istream& ent, Tableau<bool>& tab, const char* lieu)
{
  const int n = Taille_tableau(ent, lieu);
  tab.Change_taille(n);
  // Only the words "1" and "0" are accepted; "true" or "2" stops the run.
  for (int i = 1; i <= n; ++i)
    tab(i) = Choix(ent, "1", "0", lieu);
}

void Ponderation_outils::Verif_flux(std::istream& ent, const char* lieu)
{
  // Reaching the end of the stream is not a failure by itself, so a record that ends the file is
  // accepted.
  if (ent.fail())
    Erreur("le flux est illisible", "", lieu);
}
