/*
 * Gives the hyperelastic laws shared helpers for reading their data records, printing curves and
 * functions, and saving the sortie_post flag. The checks look ahead on a copy of the unread text,
 * so they leave the record's stream where it was. Avance() runs such a check before loading the
 * next record, which keeps a misplaced keyword from being lost silently. Lecture_bloc_nD() builds
 * on this to read a block of keyword and function pairs, letting the calling law say where each
 * function goes. Reading errors detected here end in Erreur(), which throws.
 */
#include "laws/hyper_potentials/LectureHyperW.h"

#include <iostream>
#include <memory>
#include <sstream>

#include "enums/Ddl_enum_etendu.h"
#include "enums/EnumFonction_nD.h"
#include "frame/MotCle.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "frame/Verif.h"
#include "functions/courbes/Courbe1D.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "laws/framework/FonctionLoi.h"
#include "laws/framework/VerifCoefLoi.h"

namespace {

// The part of the current record not read yet.
std::string Hw_reste(const UtilLecture* entreePrinc)
{
  // Relies on flot_donnee being loaded with ligne_filtree, so that a stream position is also an
  // index into that string.
  const std::istringstream& flot = *entreePrinc->flot_donnee;
  // Once the last word has been read up to the end, the stream has its eof bit set and the rest is
  // empty.
  if (!flot.good())
    return std::string();
  const std::streampos pos = const_cast<std::istringstream&>(flot).tellg();
  if (pos < 0 || static_cast<std::size_t>(pos) >= entreePrinc->ligne_filtree.size())
    return std::string();
  return entreePrinc->ligne_filtree.substr(static_cast<std::size_t>(pos));
}

// The list must end with a null pointer, the only thing that stops the loop. Words are compared
// whole.
bool Hw_dans(const std::string& mot, LectureHyperW::Mots mots)
{
  for (LectureHyperW::Mots m = mots; *m != nullptr; ++m)
    if (mot == *m)
      return true;
  return false;
}

}  // namespace

// Searches the whole record, including what is already read, and accepts part of a word:
// "avec_nD_" is found inside "fin_parametres_avec_nD_".
bool LectureHyperW::Contient(const UtilLecture* entreePrinc, const char* mot)
{
  return entreePrinc->ligne_filtree.find(mot) != std::string::npos;
}

// Unlike Contient(), looks only at what is still unread and requires a complete word.
bool LectureHyperW::Reste(const UtilLecture* entreePrinc, const char* mot)
{
  std::istringstream reste(Hw_reste(entreePrinc));
  std::string m;
  while (reste >> m)
    if (m == mot)
      return true;
  return false;
}

// Never returns, so callers need no code after it for the failed case.
void LectureHyperW::Erreur(UtilLecture* entreePrinc, const std::string& etiquette)
{
  entreePrinc->MessageBuffer(etiquette);
  throw UtilLecture::ErrNouvelleDonnee(-1);
}

void LectureHyperW::Mot_non_lu(UtilLecture* entreePrinc, const char* classe, const std::string& mot)
{
  std::cout << "\n erreur en lecture: le mot cle " << mot << " reste non lu sur la ligne, il n'est pas a sa place "
            << "\n " << classe << "::LectureDonneesParticulieres(UtilLecture * entreePrinc) ";
  Erreur(entreePrinc, "**erreur en lecture**  " + mot);
}

void LectureHyperW::Verifie_reste(UtilLecture* entreePrinc, const char* classe, Mots mots, const std::string& loi)
{
  // Two passes over the same text: the first looks for a listed keyword anywhere, the second takes
  // the first leftover word. An empty loi switches the second off, and unlisted words are then
  // tolerated.
  const std::string texte = Hw_reste(entreePrinc);
  std::istringstream reste(texte);
  std::string m;
  // a keyword of the block is named first, wherever it stands on the rest
  while (reste >> m)
    if (Hw_dans(m, mots))
      Mot_non_lu(entreePrinc, classe, m);
  std::istringstream autres(texte);
  if (!loi.empty() && autres >> m)
    VerifCoefLoi::Mot_de_trop(*entreePrinc, loi, m, "les coefficients");
}

void LectureHyperW::Avance(UtilLecture* entreePrinc, const char* classe, Mots mots, const std::string& loi)
{
  // The check has to precede NouvelleDonnee(), after which the rest of this record can no longer
  // be examined.
  Verifie_reste(entreePrinc, classe, mots, loi);
  entreePrinc->NouvelleDonnee();
}

void LectureHyperW::Suite(UtilLecture* entreePrinc, const char* classe, Mots mots, Mots suite,
                          const std::string& loi)
{
  // A word of suite anywhere on the rest keeps the current record, without consuming that word,
  // for the caller to read. Otherwise the record is checked and the next one loaded.
  std::istringstream reste(Hw_reste(entreePrinc));
  std::string m;
  while (reste >> m)
    if (Hw_dans(m, suite))
      return;
  Avance(entreePrinc, classe, mots, loi);
}

double LectureHyperW::Nombre(UtilLecture* entreePrinc, const char* classe, const char* nom)
{
  double x = 0.;
  *entreePrinc->flot_donnee >> x;
  // A number that ends the record sets eof but not fail, so it is accepted.
  if (entreePrinc->flot_donnee->fail())
  {
    std::cout << "\n erreur en lecture de la valeur du parametre " << nom << "\n " << classe
              << "::LectureDonneesParticulieres(UtilLecture * entreePrinc) ";
    Erreur(entreePrinc, std::string("**erreur en lecture**  ") + nom);
  }
  return x;
}

bool LectureHyperW::Depend_temperature(const Fonction_nD& f)
{
  const Tableau<Ddl_enum_etendu>& args = f.Tab_enu_etendu();
  // A derived identifier has a name, so Nom_vide() keeps one built on TEMP from being taken for
  // the temperature itself.
  for (int i = 1; i <= args.Taille(); ++i)
    if (args(i).Nom_vide() && args(i).Enum() == TEMP)
      return true;
  return false;
}

// Returns a registry function, which the caller must not delete, or a new inline one named "_",
// which the caller must take over.
Fonction_nD* LectureHyperW::Lecture_fonction(UtilLecture* entreePrinc, LesFonctions_nD& lesFonctionsnD,
                                             const char* classe, bool& thermo)
{
  std::string nom;
  *entreePrinc->flot_donnee >> nom;
  Fonction_nD* f = nullptr;
  if (lesFonctionsnD.Existe(nom))
    f = lesFonctionsnD.Trouve(nom);
  else
  {
    Fonction_nD::Fin_entete(*entreePrinc, "_", Id_Nom_Fonction_nD(nom));
    // Held by the unique_ptr so that it is destroyed if reading or the scalar check throws.
    std::unique_ptr<Fonction_nD> g(Fonction_nD::New_Fonction_nD("_", Id_Nom_Fonction_nD(nom)));
    g->LectDonnParticulieres_Fonction_nD("_", entreePrinc);
    lesFonctionsnD.Lien_fonction(g.get());
    if (g->NbComposante() != 1)
    {
      std::cout << "\n erreur en lecture, la fonction " << nom << " est une fonction vectorielle a   "
                << g->NbComposante() << " composante alors qu'elle devrait etre scalaire ! "
                << " elle n'est donc pas utilisable !! ";
      Erreur(entreePrinc, std::string("\n**erreur031** \n") + classe + "::LectureDonneesParticulieres" + "(...");
    }
    f = g.release();
  }
  // The flag is raised and never lowered, so one variable can gather the answer over several
  // functions.
  if (Depend_temperature(*f))
    thermo = true;
  return f;
}

void LectureHyperW::Lecture_lignes_nD(UtilLecture* entreePrinc, LesFonctions_nD& lesFonctionsnD, const char* classe,
                                      Mots mots, const std::function<FonctionLoi&(const std::string&)>& cible,
                                      bool& thermo)
{
  // Fetches the stream pointer at each use, so nothing obtained before a NouvelleDonnee() is kept.
  const auto flot = [entreePrinc]() -> std::istream& { return *entreePrinc->flot_donnee; };
  std::string mot;
  MotCle motCle(tab_Zero_string());
  const std::string cls(classe);
  // Stops on the record holding the closing word without reading it; Lecture_bloc_nD() consumes
  // it.
  while (!Contient(entreePrinc, "fin_parametres_avec_nD_"))
  {
    // A global keyword before the closing word means the block was not closed; going on would
    // swallow the data that follow.
    if (motCle.SimotCle(entreePrinc->ligne_filtree))
    {
      std::cout << "\n erreur de lecture des parametre de dependance a une fonction nD: on n'a pas trouve le mot cle "
                << " fin_parametres_avec_nD_ et par contre la ligne courante contient un mot cle global  ";
      Erreur(entreePrinc, "** erreur51 des parametres de reglage de la loi de comportement " + cls + "**");
    }
    flot() >> mot;
    if (flot().fail())
    {
      // The record is exhausted, which is not an error: the next one is loaded and the loop tests
      // it again for the closing word.
      if (flot().eof())
      {
        entreePrinc->NouvelleDonnee();
        continue;
      }
      std::cout << "\n erreur de lecture inconnue  ";
      Erreur(entreePrinc, "** erreur61 des parametres de reglage de la loi de comportement " + cls + "**");
    }
    // The calling law maps the keyword to one of its functions. The reference is taken before the
    // function is read, so it must remain valid during that reading.
    FonctionLoi& place = cible(mot);
    Fonction_nD* f = Lecture_fonction(entreePrinc, lesFonctionsnD, classe, thermo);
    place.Change(f);
    // One function per record: a second listed keyword behind it is refused.
    Avance(entreePrinc, classe, mots);
  }
}

void LectureHyperW::Lecture_bloc_nD(UtilLecture* entreePrinc, LesFonctions_nD& lesFonctionsnD, const char* classe,
                                    Mots mots, const std::function<FonctionLoi&(const std::string&)>& cible,
                                    bool& thermo)
{
  const auto flot = [entreePrinc]() -> std::istream& { return *entreePrinc->flot_donnee; };
  std::string mot;
  // the opening word, then nothing recognised after it on its record
  while (flot() >> mot && mot != "avec_nD_")
    if (Hw_dans(mot, mots))
      Mot_non_lu(entreePrinc, classe, mot);
  // The record with the opening word is finished here, since the pairs start on the next one.
  Avance(entreePrinc, classe, mots);
  Lecture_lignes_nD(entreePrinc, lesFonctionsnD, classe, mots, cible, thermo);
  // the closing record: a recognised word before the closing word is not dropped
  while (flot() >> mot && mot != "fin_parametres_avec_nD_")
    if (Hw_dans(mot, mots))
      Mot_non_lu(entreePrinc, classe, mot);
}

void LectureHyperW::Affiche(const Courbe1D* c)
{
  if (c == nullptr)
    return;
  // An inline curve has no usable name, so its definition is printed.
  if (c->NomCourbe() == "_")
    c->Affiche();
  else
    std::cout << c->NomCourbe() << " ";
}

void LectureHyperW::Affiche(const Fonction_nD* f)
{
  if (f == nullptr)
    return;
  if (f->NomFonction() == "_")
    f->Affiche();
  else
    std::cout << f->NomFonction() << " ";
}

void LectureHyperW::Ecrit_sortie_post(std::ostream& sort, int sortie_post)
{
  sort << " sortie_post= " << sortie_post << " ";
}

void LectureHyperW::Lit_sortie_post(std::istream& ent, int& sortie_post)
{
  // The position is kept so that data without this entry can be left exactly as found.
  const std::streampos pos = ent.tellg();
  std::string mot;
  if (ent >> mot && mot == "sortie_post=")
  {
    // Starts outside the accepted values, and the caller's flag changes only after the check.
    int s = -1;
    ent >> s;
    KV_VERIF(!ent.fail() && (s == 0 || s == 1), "\n erreur en lecture de sortie_post= , valeur lue: "
                                                     << s << " au lieu de 0 ou 1 ");
    sortie_post = s;
    return;
  }
  // The error bits go first: a failed read at the end of the data would otherwise make seekg()
  // fail too. The caller's sortie_post is then unchanged.
  ent.clear();
  ent.seekg(pos);
}
