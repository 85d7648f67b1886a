/*
 * Reads one condition on blocked unknowns from an input record, checks it, and also compares,
 * displays and saves it for a restart. Lecture takes the mesh name, the reference and the type
 * from the stream, then a keyword selects Lecture_champ, Lecture_mvtSolide or Lecture_liste for
 * the rest. The selected reader returns its entries in a table that Lecture installs in tabDdl,
 * but it writes the time window straight into the object, so the checks on that window come last.
 * Input errors print a message and leave through Erreur, which throws, while the restart operators
 * check their words with KV_VERIF. Those two operators must keep the same word order.
 */
#include "conditions/DdlLim.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <vector>

#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Verif.h"

namespace {

const char* const diag_ref = "*** lecture d'une reference de ddl bloquee ****";
const char* const diag_err = "**erreur**";
const char* const diag_cl = "** erreur en lecture des conditions limites**";
const char* const fin_lecture = "\n DdlLim::Lecture(.. ";
const char* const fin_champ = "\n DdlLim::Lecture_champ(.. ";

// Ends a reading error whose message is printed: diagnostics, then the reading exception.
[[noreturn]] void Erreur(UtilLecture& entree, const char* diag)
{
  // the record at fault, whatever the message before
  const bool fr = ParaGlob::Francais();
  std::cout << (fr ? "\n fichier " : "\n file ") << entree.Nom_fichier_courant() << (fr ? " ligne " : " line ")
            << entree.Numero_ligne_courante() << std::flush;
  entree.MessageBuffer(diag);
  // The throw leaves all the readers at once. The code after a call to Erreur relies on it: no
  // caller returns or repairs its data itself.
  throw UtilLecture::ErrNouvelleDonnee(-1);
}

// The word as a real; a word that is not wholly a finite number is a reading error.
double Reel(UtilLecture& entree, const std::string& mot, const char* quoi)
{
  const char* debut = mot.c_str();
  char* fin = nullptr;
  // strtod sets errno on a range error but does not clear it on success, so an old ERANGE would
  // make a good number be refused.
  errno = 0;
  const double x = mot.empty() ? 0. : std::strtod(debut, &fin);
  // The empty word is tested first because fin is then still null and *fin could not be read. Next
  // come a word with no number at its start, leftovers (12abc stops at the a), a value out of
  // range, and the inf and nan that strtod itself accepts.
  if (mot.empty() || fin == debut || *fin != '\0' || errno == ERANGE || !std::isfinite(x))
  {
    std::cout << "\n erreur de lecture d'un nombre (" << quoi << "), on a lu: '" << mot << "' " << fin_lecture
              << std::endl;
    Erreur(entree, diag_err);
  }
  return x;
}

// The words of a text, blanks (and commas when virgules) separating them.
std::vector<std::string> Mots(std::string texte, bool virgules)
{
  if (virgules)
    for (char& c : texte)
      if (c == ',')
        c = ' ';
  // Extraction skips runs of blanks, so no empty word is produced: "a,,b" with virgules gives a
  // and b, and a blank text gives an empty vector.
  std::istringstream is(texte);
  std::vector<std::string> mots;
  std::string m;
  while (is >> m)
    mots.push_back(m);
  return mots;
}

// Restart words: an empty name is written "_" and read back empty.
std::string Mot_ecrit(const std::string& s) { return s.empty() ? std::string("_") : s; }
// Inverse of Mot_ecrit. The placeholder keeps the number of words in a restart record fixed; with
// nothing written for an empty name, the next word would be read in its place.
std::string Mot_lu(const std::string& s) { return s == "_" ? std::string() : s; }

// Reads one word of a restart record; a missing word stops the run.
std::string Lit_mot(std::istream& ent)
{
  std::string m;
  ent >> m;
  KV_VERIF(!!ent, "\n erreur en lecture d'un DdlLim: fin de donnees inattendue \n");
  return m;
}

// N cannot be deduced from the arguments, so the caller names it, as in Lit_nombre<int>(ent,
// "taille"); quoi serves only the message.
template <class N>
N Lit_nombre(std::istream& ent, const char* quoi)
{
  N x{};
  ent >> x;
  KV_VERIF(!!ent, "\n erreur en lecture d'un DdlLim: " << quoi << " illisible \n");
  return x;
}

// Cursor over the items of a list of degrees of freedom: bare words and quoted items.
class Items
{
 public:
  explicit Items(std::string texte) : t(std::move(texte))
  {
    // Commas are replaced inside quoted items as well. A decimal comma therefore splits a number:
    // 'UX= 1,5' holds the words 1 and 5, and Lit_item refuses the 5 as a word too many.
    for (char& c : t)
      if (c == ',')
        c = ' ';
  }
  // Next word (a quoted item whole, apostrophes included), without moving; empty at the end.
  std::string Voir() const
  {
    size_t p = Debut();
    if (p >= t.size())
      return std::string();
    size_t f;
    if (t[p] == '\'')
    {
      // The item runs through its closing apostrophe: for "'UX= 2.' UY" the apostrophe is found at
      // 7, f becomes 8 and the item is 'UX= 2.' whole. Without a closing apostrophe the item
      // extends to the end of the text, a form that Lit_item refuses.
      f = t.find('\'', p + 1);
      f = (f == std::string::npos) ? t.size() : f + 1;
    }
    else
      f = t.find_first_of(" \t\r\n", p);
    return t.substr(p, f == std::string::npos ? std::string::npos : f - p);
  }
  // Passes over the word Voir() gives.
  std::string Prend()
  {
    const std::string m = Voir();
    // The move starts from Debut(), not from pos, so that the blanks skipped are counted: in "  UX
    // UY" with pos = 0, Debut() is 2 and pos becomes 4. At the end the word is empty and pos stays
    // at the size of the text, so further calls keep giving an empty word.
    pos = Debut() + m.size();
    return m;
  }
  bool Fin() const { return Debut() >= t.size(); }

 private:
  size_t Debut() const
  {
    // The end is given as t.size() and not as npos, because Prend adds a length to this result and
    // Voir and Fin compare it with the size.
    const size_t p = t.find_first_not_of(" \t\r\n", pos);
    return p == std::string::npos ? t.size() : p;
  }
  std::string t;
  size_t pos = 0;
};

// Name part of a word: apostrophe, "=" and what follows removed.
std::string Nom_item(const std::string& mot)
{
  // Lets Lecture_liste find out whether a word opens an item before taking it. From 'UX= 2.' the
  // leading apostrophe goes, then the cut at "=" leaves UX; the bare word UX comes out unchanged.
  std::string m = (!mot.empty() && mot[0] == '\'') ? mot.substr(1) : mot;
  const size_t e = m.find('=');
  if (e != std::string::npos)
    m.erase(e);
  if (!m.empty() && m.back() == '\'')
    m.pop_back();
  // a quoted item without "=": its first word
  const std::vector<std::string> mots = Mots(m, false);
  // Keeping only the first word lets 'UX 2.' be recognised as an item on UX, so that Lit_item can
  // report the missing "=" instead of the reader reporting an unknown word.
  return mots.empty() ? std::string() : mots[0];
}

const char* const msg_sans_egal =
    "\n erreur de syntaxe dans la definition des conditions limites "
    " imposees a une valeur non nulle "
    " le ddl doit etre separe de la valeur par le signe = , caractere non"
    "  trouve ";

// Reads one item (bare name or quoted item) into d; champ selects the field syntax.
void Lit_item(UtilLecture& entree, const std::string& mot, bool champ, DdlLim::Ddlbloque& d)
{
  // Starts from a default entry, so names and scale that the item does not give keep their
  // default. The callers test Fin() before taking the word, so mot holds at least one character.
  d = DdlLim::Ddlbloque();
  if (mot[0] != '\'')
  {
    // A bare name blocks the unknown at the value 0 and has no further syntax to read.
    d.ddl = Ddl(Id_nom_ddl(mot), 0.);
    d.ddl.Change_fixe(true);
    return;
  }
  // The size test is needed for a lone apostrophe, which is both first and last character: size()
  // - 2 would wrap around below.
  if (mot.size() < 2 || mot.back() != '\'')
  {
    std::cout << "\n erreur de syntaxe: apostrophe fermante absente dans l'item " << mot << fin_lecture << std::endl;
    Erreur(entree, diag_ref);
  }
  const std::string dedans = mot.substr(1, mot.size() - 2);
  const size_t egal = dedans.find('=');
  if (egal == std::string::npos)
  {
    std::cout << msg_sans_egal;
    Erreur(entree, diag_ref);
  }
  // One word is expected before "=". With none or several, nom is left empty, and in the list form
  // that empty name goes through the test on names that follows.
  const std::vector<std::string> nom_v = Mots(dedans.substr(0, egal), false);
  const std::string nom = nom_v.size() == 1 ? nom_v[0] : std::string();
  if (!champ)
  {
    if (!ExisteEnum_ddl(nom))
    {
      std::cout << "\n erreur , on s'attendait a lire un ddl et on a lue: " << nom << fin_lecture << std::endl;
      Erreur(entree, diag_cl);
    }
    if (!CompatDim(nom))
    {
      std::cout << "\n erreur de choix de ddl  dans la definition des conditions limites "
                << " le ddl " << nom << " n'est pas compatible avec la dimension du probleme ";
      Erreur(entree, diag_ref);
    }
  }
  d.ddl = Ddl(Id_nom_ddl(nom), 0.);
  d.ddl.Change_fixe(true);
  const std::vector<std::string> m = Mots(dedans.substr(egal + 1), false);
  size_t i = 0;
  // Past the last word suivant() gives an empty string. A keyword comparison then fails and Reel
  // refuses it, so a name or number missing at the end needs no separate index test before the
  // call.
  auto suivant = [&]() { return i < m.size() ? m[i++] : std::string(); };
  auto reste = [&]() { return i < m.size(); };

  if (champ)
  {
    const std::string fin = std::string(fin_champ) + "\n";
    // In the field form the keywords are searched in the whole item but must stand in the order
    // curve, scale, function, since each is compared with the next unread word. 'UX=
    // COURBE_CHARGE: c1 ECHELLE: 2. Fonction_nD_CHARGE: f1' fills c1, 2 and f1. The scale is read
    // only after a curve.
    if (dedans.find("COURBE_CHARGE:") != std::string::npos)
    {
      if (suivant() != "COURBE_CHARGE:")
      {
        std::cout << "\n erreur de syntaxe en lecture du nom de la courbe " << fin;
        Erreur(entree, diag_err);
      }
      d.nom_courbe = suivant();
      if (dedans.find("ECHELLE:") != std::string::npos)
      {
        if (suivant() != "ECHELLE:")
        {
          std::cout << "\n erreur de syntaxe en lecture du facteur d'échelle " << fin;
          Erreur(entree, diag_err);
        }
        d.echelle = Reel(entree, suivant(), "echelle");
      }
    }
    // Without a function, one word left is the value, even after a curve: 'UX= COURBE_CHARGE: c1
    // 3.' keeps both c1 and 3. With no word left, as in 'UX=', the value stays 0, whereas the list
    // form below refuses that item.
    if (dedans.find("Fonction_nD_CHARGE:") != std::string::npos)
    {
      if (suivant() != "Fonction_nD_CHARGE:")
      {
        std::cout << "\n erreur de syntaxe en lecture du nom de la fonction nD " << fin;
        Erreur(entree, diag_err);
      }
      d.nom_fctnD = suivant();
    }
    else if (reste())
      d.ddl.Valeur() = Reel(entree, suivant(), "valeur du ddl");
  }
  else
  {
    const std::string fin = std::string(fin_lecture) + "\n";
    // In the list form the first word after "=" decides: a curve, a function, or a plain number.
    // An item that holds one of the two keywords further on, behind some other first word, is a
    // syntax error and is not read as a number.
    const std::string tete = suivant();
    bool courbe = false, fonction = false;
    if (tete == "COURBE_CHARGE:")
    {
      d.nom_courbe = suivant();
      courbe = true;
    }
    else if (tete == "Fonction_nD_CHARGE:")
    {
      d.nom_fctnD = suivant();
      fonction = true;
    }
    else if (dedans.find("COURBE_CHARGE:") == std::string::npos &&
             dedans.find("Fonction_nD_CHARGE:") == std::string::npos)
      d.ddl.Valeur() = Reel(entree, tete, "valeur du ddl");
    else
    {
      std::cout << "\n erreur de syntaxe en lecture du nom de la courbe ou du nom d'une fonction nD"
                << " on attendait COURBE_CHARGE: ou Fonction_nD_CHARGE: "
                << " et on a lu " << tete << fin;
      Erreur(entree, diag_err);
    }
    // The curve and the function may come in either order, so the whole item is searched for the
    // keyword that was not met first.
    const bool avec_fct = dedans.find("Fonction_nD_CHARGE:") != std::string::npos;
    const bool avec_courbe = dedans.find("COURBE_CHARGE:") != std::string::npos;
    // The second load must follow the name of the first at once. In 'UX= COURBE_CHARGE: c1
    // ECHELLE: 2. Fonction_nD_CHARGE: f1' the word after c1 is ECHELLE:, so the item is refused
    // here, although the field form takes that order.
    if (courbe && avec_fct && reste())
    {
      const std::string w = suivant();
      if (w != "Fonction_nD_CHARGE:")
      {
        std::cout << "\n erreur de syntaxe en lecture du nom de la fonction nD "
                  << " on attendait  Fonction_nD_CHARGE: " << " et on a lu " << w << fin;
        Erreur(entree, diag_err);
      }
      d.nom_fctnD = suivant();
      fonction = true;
    }
    else if (fonction && !courbe && avec_courbe && reste())
    {
      const std::string w = suivant();
      if (w != "COURBE_CHARGE:")
      {
        std::cout << "\n erreur de syntaxe en lecture du nom de la courbe "
                  << " on attendait COURBE_CHARGE:  " << " et on a lu " << w << fin;
        Erreur(entree, diag_err);
      }
      d.nom_courbe = suivant();
      courbe = true;
    }
    // The scale comes last, after one load or both. After a plain number this block is skipped,
    // and a word that follows falls under the test on leftover words.
    if ((courbe || fonction) && reste())
    {
      if (suivant() != "ECHELLE:")
      {
        std::cout << "\n erreur de syntaxe en lecture du facteur d'échelle " << fin;
        Erreur(entree, diag_err);
      }
      d.echelle = Reel(entree, suivant(), "echelle");
    }
  }
  // The whole item must have been used; m[i] is the first unread word. 'UX= 2. 3.' stops on 3.
  if (reste())
  {
    std::cout << "\n erreur de syntaxe, mot en trop dans l'item " << mot << " : " << m[i] << fin_lecture
              << std::endl;
    Erreur(entree, diag_ref);
  }
}

// The rest of the current record's stream.
std::string Reste(UtilLecture& entree)
{
  // With '\0' as delimiter getline does not stop at blanks or line ends and takes what is left.
  // The stream is then used up, so the caller must go on from the returned text.
  std::string r;
  std::getline(*entree.flot_donnee, r, '\0');
  return r;
}

// The entries of a shell-edge tangent on reference ref, read from the words mots: the
// edge takes their values as the normal of its tangent plane, which cannot be zero (the
// shell would fail in its first pass); else a reading error that shows the form taken.
void Verif_vecteur_tangente(UtilLecture& entreePrinc, const std::string& ref,
                            const std::vector<DdlLim::Ddlbloque>& entrees, const std::vector<std::string>& mots)
{
  // Lecture_liste stores one word per entry, so both sizes agree there; the minimum keeps the two
  // indexings below within bounds whatever is passed.
  const int dim = static_cast<int>(std::min(entrees.size(), mots.size()));
  double norme2 = 0.;
  bool sans_valeur = false;  // an entry that gives no value: a bare name, a curve, a function
  for (int k = 0; k < dim; ++k)
  {
    const DdlLim::Ddlbloque& e = entrees[static_cast<size_t>(k)];
    const std::string& mot = mots[static_cast<size_t>(k)];
    // Sum of the squared values: (0, 0, 2) gives 4 and passes. In the list form an entry driven by
    // a curve or a function keeps the value 0, so it adds nothing. The flag sans_valeur has no
    // part in the decision, it only adds an explanation to the message.
    norme2 += e.ddl.Valeur() * e.ddl.Valeur();
    sans_valeur = sans_valeur || mot.empty() || mot[0] != '\'' || !e.nom_courbe.empty() || !e.nom_fctnD.empty();
  }
  if (norme2 > 0.) return;
  const bool fr = ParaGlob::Francais();
  std::string lus, forme;  // the items as written; the form taken, shown for a normal along the last axis
  for (int k = 0; k < dim; ++k) lus += (k > 0 ? " " : "") + mots[static_cast<size_t>(k)];
  // For dimension 3 this builds 'X1= 0.' 'X2= 0.' 'X3= 1.', a form that would pass the test above.
  for (int i = 1; i <= dim; ++i) forme += "'X" + std::to_string(i) + (i < dim ? "= 0.' " : "= 1.'");
  std::cout << "\n erreur en lecture d'une   condition de tangente imposée,  "
            << (fr ? " sur la reference " : " on the reference ") << ref
            << (fr ? " : la normale donnee (" : ": the normal given (") << lus << (fr ? ") est nulle" : ") is zero");
  if (sans_valeur)
    std::cout << (fr ? " (un nom seul vaut 0, une courbe ou une fonction n'y donne pas de valeur)"
                     : " (a bare name stands for 0, a curve or a function gives no value there)");
  std::cout << (fr ? " ; la condition prend les " : "; the condition takes the ") << dim
            << (fr ? " composantes de la normale au plan tangent le long de l'arete, chacune avec sa valeur, "
                     "par exemple "
                   : " components of the normal to the tangent plane along the edge, each with its value, "
                     "for instance ")
            << forme << (fr ? ", fichier " : ", file ") << entreePrinc.Nom_fichier_courant()
            << (fr ? " ligne " : " line ") << entreePrinc.Numero_ligne_courante() << fin_lecture << std::endl;
  Erreur(entreePrinc, diag_err);
}

}  // namespace

// ----------------------------------------------------------------------------- DdlLim

DdlLim::DdlLim()
    : nom_maillage(), ref(), typeCL(RIEN_TYPE_CL), tabDdl(), tmin(0.), tmax(ConstMath::tresgrand),
      nom_fctnD_tmin(), nom_fctnD_tmax(), actuelle(0), champ(false), blocage_relatif(false), mvtSolide()
{
}

bool DdlLim::operator==(const DdlLim& a) const
{
  // Optional parts are equal when both are absent, or when both are present with equal contents;
  // the pointed values are read only once both are known to exist.
  const bool mail = (!nom_maillage && !a.nom_maillage) ||
                    (nom_maillage && a.nom_maillage && *nom_maillage == *a.nom_maillage);
  const bool mvt = (!mvtSolide && !a.mvtSolide) || (mvtSolide && a.mvtSolide && *mvtSolide == *a.mvtSolide);
  if (!mail || !mvt || typeCL != a.typeCL || ref != a.ref || tabDdl.Taille() != a.tabDdl.Taille())
    return false;
  // The sizes were found equal just above, so i is valid in both tables. Entries are compared
  // place by place: the same unknowns in another order make two different conditions.
  for (int i = 1; i <= tabDdl.Taille(); ++i)
    if (tabDdl(i) != a.tabDdl(i))
      return false;
  // The activity counter takes part too, so two conditions with the same data but a different
  // actuelle are not equal.
  return tmin == a.tmin && tmax == a.tmax && nom_fctnD_tmin == a.nom_fctnD_tmin &&
         nom_fctnD_tmax == a.nom_fctnD_tmax && actuelle == a.actuelle && champ == a.champ &&
         blocage_relatif == a.blocage_relatif;
}

// True as soon as one unknown present in both tables has a different ddl: UX at 1 here and UX at 2
// there give true, UX here and UY there give false. The references and mesh names are not
// compared, nor are the curve, function and scale of the entries.
bool DdlLim::MemeCibleMaisDataDifferents(const DdlLim& autre) const
{
  for (int i = 1; i <= tabDdl.Taille(); ++i)
    for (int j = 1; j <= autre.tabDdl.Taille(); ++j)
      if (tabDdl(i).ddl.Id_nom() == autre.tabDdl(j).ddl.Id_nom() && tabDdl(i).ddl != autre.tabDdl(j).ddl)
        return true;
  return false;
}

int DdlLim::Temps_depend_nD() const
{
  // The two bounds are coded as bits: 0 when both are numbers, 1 when a function gives tmin, 2
  // when one gives tmax, 3 for both.
  return (nom_fctnD_tmin.empty() ? 0 : 1) + (nom_fctnD_tmax.empty() ? 0 : 2);
}

void DdlLim::Mise_a_jour_tmin(double t)
{
  // Only a bound driven by a function moves. A bound given as a number in the input is left alone,
  // so the call can be made without asking Temps_depend_nD first. Mise_a_jour_tmax keeps the same
  // rule.
  if (!nom_fctnD_tmin.empty())
    tmin = t;
}

void DdlLim::Mise_a_jour_tmax(double t)
{
  if (!nom_fctnD_tmax.empty())
    tmax = t;
}

bool DdlLim::Existe_ici_leDdl(Enum_ddl e) const
{
  for (int i = 1; i <= tabDdl.Taille(); ++i)
    if (tabDdl(i).ddl.Id_nom() == e)
      return true;
  return false;
}

bool DdlLim::Existe_ici_un_deplacement() const
{
  const int dim = ParaGlob::Dimension();
  for (int i = 1; i <= tabDdl.Taille(); ++i)
  {
    const Enum_ddl e = tabDdl(i).ddl.Id_nom();
    // The dimension filters the names: UZ counts in dimension 3 only, UY from dimension 2, UX in
    // each case.
    if (e == UX || (dim >= 2 && e == UY) || (dim == 3 && e == UZ))
      return true;
  }
  return false;
}

void DdlLim::Change_ref(const std::string& nom)
{
  KV_VERIF(!nom.empty(), "\nErreur : reference non valide  car de longueur nulle !\n"
                             << "DdlLim::CHANGE_REF(string ) \n");
  ref = nom;
}

void DdlLim::Change_nom_maillage(const std::string& nom)
{
  KV_VERIF(!nom.empty(), "\nErreur : reference de nom de maillage non valide  car de longueur nulle ! "
                             << " nom_mail= " << nom << "\n"
                             << "DdlLim::Change_nom_maillage(....) \n");
  nom_maillage.Affecte(nom);
}

// ------------------------------------------------------------------------ reading

void DdlLim::Lecture(UtilLecture& entreePrinc)
{
  // The words are consumed in a fixed order: nom_mail= with its name when present, the reference,
  // typeCL_= with its type when present, then the text left for the selected reader. With
  // "nom_mail= m1 bord UX", m1 is the mesh, bord the reference, and UX goes to Lecture_liste.
  std::istream& flot = *entreePrinc.flot_donnee;
  std::string mot;
  flot >> mot;
  if (mot == "nom_mail=")
  {
    std::string nom;
    flot >> nom;
    if (nom.empty())
    {
      std::cout << "\n erreur de lecture du nom de maillage apres nom_mail= \n";
      Erreur(entreePrinc, diag_ref);
    }
    nom_maillage.Affecte(nom);
    // An extraction attempted at the end of the stream leaves its string untouched. Without this
    // reset the keyword nom_mail= itself would then be taken for the reference.
    mot.clear();
    flot >> mot;
  }
  if (mot.empty())
  {
    std::cout << "\n erreur de lecture d'une reference de ddl bloquee "
              << " la chaine a une longueur nulle \n";
    Erreur(entreePrinc, diag_ref);
  }
  ref = mot;

  // Set again at each reading, so a type from an earlier reading does not survive a record without
  // typeCL_=.
  typeCL = RIEN_TYPE_CL;
  if (Contient(entreePrinc, "typeCL_="))
  {
    std::string cle, nom;
    flot >> cle;
    // The keyword was found in the record, but it must also be the word right after the reference;
    // anywhere else it is refused.
    if (cle != "typeCL_=")
    {
      std::cout << "\n erreur de lecture d'une reference  "
                << " on s'attandait a lire le mot cle : typeCL_=  et on a lue: " << cle << " \n";
      Erreur(entreePrinc, "*** lecture d'une reference de ddl bloquee: mot cle typeCL_= ****");
    }
    flot >> nom;
    if (!Existe_typeCL(nom))
    {
      std::cout << "\n erreur de lecture d'un type de condition limite  "
                << " on a lue: " << nom << " \n";
      Erreur(entreePrinc, "*** lecture d'une reference de ddl bloquee: type de CL  ****");
    }
    typeCL = Id_nomTypeCL(nom);
  }

  // The selected reader fills this local table and tabDdl takes it over once the reader has
  // returned normally. The field keyword is tested first and so prevails over the solid motion
  // one.
  Tableau<Ddlbloque> lus;
  if (Contient(entreePrinc, "champ_de:"))
  {
    Lecture_champ(entreePrinc, lus);
    champ = true;
  }
  else if (Contient(entreePrinc, "mouvement_solide_"))
  {
    if (typeCL == TANGENTE_CL)
    {
      std::cout << "\n erreur en lecture, la condition de mouvement solide est incompatible "
                << " avec une  condition de tangente imposée !!! revoir l'entree de la  "
                << " condition " << fin_lecture << std::endl;
      Erreur(entreePrinc, diag_err);
    }
    Lecture_mvtSolide(entreePrinc, lus);
    champ = false;
  }
  else
  {
    Lecture_liste(entreePrinc, lus);
    champ = false;
  }
  tabDdl = lus;

  const int dim = ParaGlob::Dimension();
  if (typeCL == TANGENTE_CL && tabDdl.Taille() != dim)
  {
    std::cout << "\n erreur en lecture d'une   condition de tangente imposée,  "
              << " le nombre de dd (ici = " << tabDdl.Taille() << ") doit etre egale a  la dimension"
              << "  de l'espace (ici = " << dim << ") " << fin_lecture << std::endl;
    Erreur(entreePrinc, diag_err);
  }
  // an empty window: the condition would act at no time
  if (nom_fctnD_tmin.empty() && nom_fctnD_tmax.empty() && !(tmin < tmax))
  {
    // Only two numeric bounds are compared, since a bound given by a function receives its value
    // later through Mise_a_jour_tmin or Mise_a_jour_tmax. Equal bounds are refused as well: 1 and
    // 1 fail tmin < tmax.
    std::cout << "\n erreur en lecture de la condition sur la reference " << ref << " : TEMPS_MINI= " << tmin
              << " n'est pas inferieur a TEMPS_MAXI= " << tmax << ", la condition n'agirait a aucun temps "
              << fin_lecture << std::endl;
    Erreur(entreePrinc, diag_err);
  }
  // a tangent condition cannot be released: the edge would keep its last tangent
  if (typeCL == TANGENTE_CL && (tmax < ConstMath::tresgrand || !nom_fctnD_tmax.empty()))
  {
    // The constructor sets tmax to tresgrand, which stands for no upper limit; a smaller value or
    // a function name therefore means that an end time was given.
    std::cout << "\n erreur en lecture d'une   condition de tangente imposée,  "
              << " un temps maxi (TEMPS_MAXI=) n'est pas possible, la condition ne peut pas etre relachee "
              << fin_lecture << std::endl;
    Erreur(entreePrinc, diag_err);
  }
}

void DdlLim::Lecture_liste(UtilLecture& entreePrinc, Tableau<Ddlbloque>& lus)
{
  // the whole rest of the record is read, however long
  Items items(Reste(entreePrinc));
  std::vector<Ddlbloque> entrees;
  std::vector<std::string> mots;  // the word of each entry, as written
  // The lu_ flags let each option be read once per record; a second TEMPS_MINI= ends as an
  // unexpected word. The a_ flags tell whether the record holds the keyword at all, so that an
  // absent option is not demanded from the next word.
  bool lu_tmin = false, lu_tmax = false, lu_relatif = false;
  const bool a_tmin = Contient(entreePrinc, "TEMPS_MINI=");
  const bool a_tmax = Contient(entreePrinc, "TEMPS_MAXI=");
  const bool a_relatif = Contient(entreePrinc, "BLOCAGE_RELATIF_");

  // Serves the error path only: what was read so far goes into tabDdl because Affiche prints from
  // there, and the exception follows.
  auto montre = [&]() {
    tabDdl.Change_taille(static_cast<int>(entrees.size()));
    for (size_t k = 0; k < entrees.size(); ++k)
      tabDdl(static_cast<int>(k) + 1) = entrees[k];
    Affiche();
  };
  auto temps = [&](const char* cle, double& t, std::string& fct, bool maxi) {
    const std::string w = items.Prend();
    if (w != cle)
    {
      if (maxi)
        std::cout << "\n erreur de syntaxe en lecture du temps maxi " << fin_lecture << std::endl;
      else
        std::cout << "\n erreur de syntaxe en lecture du temps mini, info lue: " << w << fin_lecture << std::endl;
      Erreur(entreePrinc, diag_err);
    }
    // The bound is a number, or fct_nD: followed by a name. With a name, t keeps its present value
    // until it is updated. With a number the name is cleared, because a non-empty name is what
    // marks the bound as driven by a function.
    const std::string v = items.Prend();
    if (v == "fct_nD:")
    {
      fct = items.Prend();
      if (fct.empty())
      {
        std::cout << "\n erreur de lecture du nom de la fonction nD apres fct_nD: " << fin_lecture << std::endl;
        Erreur(entreePrinc, diag_err);
      }
    }
    else
    {
      t = Reel(entreePrinc, v, maxi ? "TEMPS_MAXI=" : "TEMPS_MINI=");
      fct.clear();
    }
  };

  // Each pass reads a run of items, then the options that stand next. Items may follow the
  // options, and another pass takes them. A pass that reads neither item nor option ends in an
  // error, which is what keeps this loop from running forever.
  while (!items.Fin())
  {
    const size_t avant = entrees.size();
    // items while the next word names a degree of freedom
    while (!items.Fin() && ExisteEnum_ddl(Nom_item(items.Voir())))
    {
      Ddlbloque d;
      const std::string mot = items.Prend();
      Lit_item(entreePrinc, mot, false, d);
      mots.push_back(mot);
      // An unknown may be repeated with the same value, and both entries are kept. UX at 1
      // followed by UX at 2 contradicts itself and is refused.
      for (const Ddlbloque& e : entrees)
        if (e.ddl.Id_nom() == d.ddl.Id_nom() && e.ddl.Valeur() != d.ddl.Valeur())
        {
          std::cout << "\n erreur , un meme identificateur de ddl est utilisee avec"
                    << " deux valeurs differentes \n"
                    << " premiere Ddl : ";
          e.ddl.Affiche();
          std::cout << "  seconde Ddl : ";
          d.ddl.Affiche();
          std::cout << " DdlLim::Lecture(UtilLecture & entreePrinc)" << std::endl;
          Erreur(entreePrinc, diag_cl);
        }
      entrees.push_back(d);
    }
    bool option = false;
    // When the record holds TEMPS_MINI=, the first word that is not an item must be that keyword,
    // and TEMPS_MAXI= when present must follow its bound directly. "UX TEMPS_MINI= 1. TEMPS_MAXI=
    // 5." is read; the same options in reverse order stop in temps().
    if (a_tmin && !lu_tmin && !items.Fin())
    {
      temps("TEMPS_MINI=", tmin, nom_fctnD_tmin, false);
      lu_tmin = option = true;
    }
    if (a_tmax && !lu_tmax && !items.Fin())
    {
      temps("TEMPS_MAXI=", tmax, nom_fctnD_tmax, true);
      lu_tmax = option = true;
    }
    // Unlike the times, this keyword is looked at before it is taken, so an item standing here is
    // left for the next pass.
    if (a_relatif && !lu_relatif && items.Voir() == "BLOCAGE_RELATIF_")
    {
      items.Prend();
      lu_relatif = option = true;
      blocage_relatif = true;
      // Gives a warning only, the condition is kept. The check covers the entries read before the
      // keyword, since those after it are not known yet.
      bool sans_courbe = false;
      for (const Ddlbloque& e : entrees)
        sans_courbe = sans_courbe || e.nom_courbe.empty();
      if (sans_courbe)
        std::cout << "\n **** Warning !!! le blocage relatif ne fonctionne pas avec des blocages simples "
                  << " le blocage relatif ne fonctionne qu'avec les ddls soumis a une courbe de charge ";
    }
    // No new entry and no option in this pass: the next word can never be consumed, so it is
    // reported together with the entries already read.
    if (!items.Fin() && entrees.size() == avant && !option)
    {
      const std::string w = items.Prend();
      std::cout << "\n erreur , on s'attendait a lire un ddl et on a lue: " << w
                << " !!, partie de condition actuellement lue: ";
      montre();
      std::cout << " DdlLim::Lecture(UtilLecture & entreePrinc)" << std::endl;
      Erreur(entreePrinc, diag_cl);
    }
  }
  if (entrees.empty())
  {
    std::cout << "\n erreur en lecture de la condition sur la reference " << ref
              << " : aucun degre de liberte n'est donne (UX, UY, UZ, TEMP ...) " << fin_lecture << std::endl;
    Erreur(entreePrinc, diag_cl);
  }
  // the edge takes the values of the entries as a vector (a count that differs from the
  // dimension is refused by the caller)
  if (typeCL == TANGENTE_CL && static_cast<int>(entrees.size()) == ParaGlob::Dimension())
    Verif_vecteur_tangente(entreePrinc, ref, entrees, mots);
  lus.Change_taille(static_cast<int>(entrees.size()));
  for (size_t k = 0; k < entrees.size(); ++k)
    lus(static_cast<int>(k) + 1) = entrees[k];
}

// Collects the items of a field that may spread over several records. The first record is read
// from what is left of its stream, the following ones from ligne_filtree after NouvelleDonnee();
// the entries keep the order of the input.
void DdlLim::Lecture_champ(UtilLecture& entreePrinc, Tableau<Ddlbloque>& lus)
{
  std::vector<Ddlbloque> entrees;
  // the options after fin_champ_de_, in this order; any other word is refused
  const auto options = [&](Items& items) {
    // The minimum must come before the maximum, as in "fin_champ_de_ TEMPS_MINI= 1. TEMPS_MAXI=
    // 5.". Both must be numbers here: the word fct_nD: would go to Reel and be refused. Clearing
    // the function name makes the bound a fixed one again.
    if (Contient(entreePrinc, "TEMPS_MINI="))
    {
      const std::string w = items.Prend();
      if (w != "TEMPS_MINI=")
      {
        std::cout << "\n erreur de syntaxe en lecture du temps mini, info lue: " << w << fin_champ << std::endl;
        Erreur(entreePrinc, diag_err);
      }
      tmin = Reel(entreePrinc, items.Prend(), "TEMPS_MINI=");
      nom_fctnD_tmin.clear();
    }
    if (Contient(entreePrinc, "TEMPS_MAXI="))
    {
      const std::string w = items.Prend();
      if (w != "TEMPS_MAXI=")
      {
        std::cout << "\n erreur de syntaxe en lecture du temps maxi " << fin_champ << std::endl;
        Erreur(entreePrinc, diag_err);
      }
      tmax = Reel(entreePrinc, items.Prend(), "TEMPS_MAXI=");
      nom_fctnD_tmax.clear();
    }
    if (!items.Fin())
    {
      std::cout << "\n erreur en lecture du champ de la reference " << ref << " : le mot \"" << items.Prend()
                << "\" n'est pas lu apres fin_champ_de_ (mot inconnu ou valeur en trop), fichier "
                << entreePrinc.Nom_fichier_courant() << " ligne " << entreePrinc.Numero_ligne_courante() << fin_champ
                << std::endl;
      Erreur(entreePrinc, diag_err);
    }
  };
  // the items of one record, up to fin_champ_de_ when the record holds it: true then
  const auto lit = [&](Items& items) {
    while (!items.Fin())
    {
      const std::string w = items.Prend();
      // The end word is tested before the test on names, which would otherwise judge it as an
      // unknown. The options are read from the same cursor, hence from the same record, and true
      // stops the loop over the records.
      if (w == "fin_champ_de_")
      {
        options(items);
        return true;
      }
      // Only a bare word is tested here; a quoted item goes on to Lit_item, which checks its
      // apostrophes and its "=".
      if (w[0] != '\'' && !ExisteEnum_ddl(w))
      {
        std::cout << "\n erreur , on s'attendait a lire un ddl et on a lue: " << w << fin_champ << std::endl;
        Erreur(entreePrinc, diag_cl);
      }
      Ddlbloque d;
      Lit_item(entreePrinc, w, true, d);
      entrees.push_back(d);
    }
    return false;
  };
  // the items written after the keyword on the opening record count as the others, and the
  // whole field may stand on that record
  Items ouverture(Reste(entreePrinc));
  const std::string cle = ouverture.Prend();
  if (cle != "champ_de:")
  {
    std::cout << "\n erreur en lecture de la condition sur la reference " << ref
              << " : on attendait champ_de: et on a lu: " << cle << fin_champ << std::endl;
    Erreur(entreePrinc, diag_err);
  }
  // A field closed on its opening record, such as "champ_de: UX UY fin_champ_de_", gives true
  // here, and no other record is asked for.
  bool fini = lit(ouverture);
  while (!fini)
  {
    entreePrinc.NouvelleDonnee();
    if (Contient(entreePrinc, "fin_champ_de_"))
    {
      // On a following record the end word must come first, so "UY fin_champ_de_" is refused there
      // though it is accepted on the opening record. This cursor only looks; the reading below
      // starts again from the beginning of the line with its own.
      Items items(entreePrinc.ligne_filtree);
      if (items.Voir() != "fin_champ_de_")
      {
        std::cout << "\n erreur de lecture d'un champ de valeurs "
                  << " le premier mot de la derniere ligne devait etre fin_champ_de_ \n";
        Erreur(entreePrinc, "*** lecture champ de valeurs ****");
      }
    }
    Items items(entreePrinc.ligne_filtree);
    fini = lit(items);
  }
  const int dim = ParaGlob::Dimension();
  const int n = static_cast<int>(entrees.size());
  // The components come in groups of the dimension: in dimension 3, 7 entries leave a remainder of
  // 1 and are refused.
  if (typeCL == TANGENTE_CL && n % dim != 0)
  {
    std::cout << "\n erreur en lecture d'un champ de condition de tangente imposée,  "
              << " le nombre de dd (ici = " << n << ") doit etre multiple de la dimension"
              << "  de l'espace (ici = " << dim << ") " << fin_champ << std::endl;
    Erreur(entreePrinc, diag_err);
  }
  lus.Change_taille(n);
  for (int k = 0; k < n; ++k)
    lus(k + 1) = entrees[k];
}

void DdlLim::Lecture_mvtSolide(UtilLecture& entreePrinc, Tableau<Ddlbloque>& lus)
{
  MvtSolide& mvt = mvtSolide.Cree();
  mvt.Lecture_mouvements_solides(&entreePrinc);
  const int dim = ParaGlob::Dimension();
  const Enum_ddl dep[3] = {UX, UY, UZ};
  lus.Change_taille(dim);
  // The motion itself is held by mvtSolide; the table receives one fixed entry of value 0 per
  // displacement, so dimension 2 gives UX and UY. The names come from dep, which limits the
  // dimension to 3.
  for (int i = 1; i <= dim; ++i)
  {
    lus(i) = Ddlbloque(Ddl(dep[i - 1], 0.));
    lus(i).ddl.Change_fixe(true);
  }
  // Bound after the motions have been read, so that it refers to the stream entreePrinc holds at
  // that point.
  std::istream& flot = *entreePrinc.flot_donnee;
  // message, the word read, then avant_attendu and the expected keyword
  auto cle = [&](const char* attendu, const char* message, const char* avant_attendu, const char* ou) {
    std::string w;
    flot >> w;
    if (w != attendu)
    {
      std::cout << message << w << avant_attendu << attendu << " " << std::endl << ou << std::endl;
      Erreur(entreePrinc, diag_err);
    }
  };
  auto mot = [&]() {
    // The string starts empty, and an extraction at the end of the stream leaves it so; that is
    // how a missing name is detected.
    std::string w;
    flot >> w;
    if (w.empty())
    {
      std::cout << "\n erreur de lecture: nom absent en fin de mouvement solide " << fin_lecture << std::endl;
      Erreur(entreePrinc, diag_err);
    }
    return w;
  };
  const char* const ici = "\n DdlLim::Lecture_mvtSolide(.. ";
  // From here the options are taken in one fixed order: curve and its scale, function, minimum,
  // maximum, relative blocking. Contient only tells that a keyword is present; cle then requires
  // it to be the next word, so another order is an error.
  if (Contient(entreePrinc, "COURBE_CHARGE:"))
  {
    cle("COURBE_CHARGE:", "\n erreur de syntaxe en lecture du nom de la courbe  on a lue ",
        " alors que l'on attendait : ", ici);
    // Curve, scale and function are stored in the first entry alone, and the other displacements
    // keep their default ones. Code that looks for the load of a solid motion must read entry 1.
    lus(1).nom_courbe = mot();
    if (Contient(entreePrinc, "ECHELLE:"))
    {
      cle("ECHELLE:", "\n erreur de syntaxe en lecture du facteur d'echelle  on a lue ", " alors que l'on attendait ",
          fin_lecture);
      lus(1).echelle = Reel(entreePrinc, mot(), "ECHELLE:");
    }
  }
  if (Contient(entreePrinc, "Fonction_nD_CHARGE:"))
  {
    cle("Fonction_nD_CHARGE:", "\n erreur de syntaxe en lecture du nom de la fonction nD  on a lue ",
        " alors que l'on attendait : ", ici);
    lus(1).nom_fctnD = mot();
  }
  if (Contient(entreePrinc, "TEMPS_MINI="))
  {
    cle("TEMPS_MINI=", "\n erreur de syntaxe en lecture du temps mini, info lue: ", " alors que l'on attendait : ",
        fin_lecture);
    // mot() refuses a missing word and Reel a word that is not a number, so a time bound cannot be
    // given by fct_nD: with a solid motion.
    tmin = Reel(entreePrinc, mot(), "TEMPS_MINI=");
    nom_fctnD_tmin.clear();
  }
  if (Contient(entreePrinc, "TEMPS_MAXI="))
  {
    cle("TEMPS_MAXI=", "\n erreur de syntaxe en lecture du temps maxi, info lue: ", " alors que l'on attendait : ",
        fin_lecture);
    tmax = Reel(entreePrinc, mot(), "TEMPS_MAXI=");
    nom_fctnD_tmax.clear();
  }
  if (Contient(entreePrinc, "BLOCAGE_RELATIF_"))
  {
    cle("BLOCAGE_RELATIF_", "\n erreur de syntaxe en lecture de l'indicateur de  blocage relatif, info lue: ",
        " alors que l'on attendait : ", fin_lecture);
    blocage_relatif = true;
  }
}

// ------------------------------------------------------------------------ display

void DdlLim::Affiche() const
{
  if (nom_maillage)
    std::cout << "\n nom_mail= " << *nom_maillage;
  else
    std::cout << "\n";
  if (typeCL != RIEN_TYPE_CL)
    std::cout << "type_de_CL= " << NomTypeCL(typeCL);
  // A field shows its own label even if a motion is held, since champ is tested first. For a
  // motion the reference is not printed here, the motion prints itself instead.
  if (champ)
    std::cout << " ref_de_champ= " << ref << ":";
  else if (mvtSolide)
    mvtSolide->Affiche();
  else
    std::cout << " ref= " << ref << ":";
  for (int i = 1; i <= tabDdl.Taille(); ++i)
  {
    const Ddlbloque& d = tabDdl(i);
    d.ddl.Affiche();
    if (!d.nom_courbe.empty())
      std::cout << " courbe_de_charge= " << d.nom_courbe << " echelle= " << d.echelle;
    if (!d.nom_fctnD.empty())
      std::cout << " fonction_nD_de_charge= " << d.nom_fctnD << " ";
  }
  std::cout << " temps_mini= ";
  // When a function drives the bound its name is shown, because the number is then only the last
  // value set by the update.
  if (nom_fctnD_tmin.empty())
    std::cout << tmin;
  else
    std::cout << " fct_nD: " << nom_fctnD_tmin;
  std::cout << " temps_maxi= ";
  if (nom_fctnD_tmax.empty())
    std::cout << tmax;
  else
    std::cout << " fct_nD: " << nom_fctnD_tmax;
  std::cout << " activité_actuelle: " << actuelle << "  blocage_relatif_ " << (blocage_relatif ? 1 : 0) << " "
            << std::endl;
}

// ------------------------------------------------------------------------ restart form

std::ostream& operator<<(std::ostream& sort, const DdlLim::Ddlbloque& a)
{
  // Both names are checked before the first character is written. The reader splits the record at
  // blanks, so each name must remain one word.
  TableauErreur::VerifieMot(Mot_ecrit(a.nom_courbe), "operator << (ostream & sort , const Ddlbloque & a)");
  TableauErreur::VerifieMot(Mot_ecrit(a.nom_fctnD), "operator << (ostream & sort , const Ddlbloque & a)");
  // Precision is raised for the numbers of this entry and put back at the end, so the caller's
  // setting is not disturbed.
  const std::streamsize precision = sort.precision(ParaGlob::NbdigdoCA());
  sort << "Ddlbloque " << a.ddl << " " << Mot_ecrit(a.nom_courbe) << " " << a.echelle << " "
       << Mot_ecrit(a.nom_fctnD) << " ";
  sort.precision(precision);
  return sort;
}

std::istream& operator>>(std::istream& ent, DdlLim::Ddlbloque& a)
{
  // The word is consumed inside the condition of the check, so that condition has to be evaluated
  // for the words that follow to stay in step. The fields then come in the order written: unknown,
  // curve, scale, function.
  KV_VERIF(Lit_mot(ent) == "Ddlbloque", "\n erreur en lecture d'un DdlLim::Ddlbloque \n");
  ent >> a.ddl;
  a.nom_courbe = Mot_lu(Lit_mot(ent));
  a.echelle = Lit_nombre<double>(ent, "echelle");
  a.nom_fctnD = Mot_lu(Lit_mot(ent));
  return ent;
}

std::ostream& operator<<(std::ostream& sort, const DdlLim& a)
{
  TableauErreur::VerifieMot(Mot_ecrit(a.ref), "operator << (ostream & sort , const DdlLim & a)");
  if (a.nom_maillage)
    TableauErreur::VerifieMot(*a.nom_maillage, "operator << (ostream & sort , const DdlLim & a)");
  const std::streamsize precision = sort.precision(ParaGlob::NbdigdoCA());
  sort << (a.champ ? "DdlLim_de_champ " : "DdlLim ");
  if (a.nom_maillage)
    sort << "1" << " " << *a.nom_maillage << " ";
  else
    sort << "0" << " ";
  // The placeholder for an empty reference matters here: without it the type name would be read
  // back as the reference.
  sort << Mot_ecrit(a.ref) << " " << NomTypeCL(a.typeCL) << " ";
  // "Tableau" and ":taille=" are two separate words before the count; the reader compares the
  // first and skips the second.
  sort << "Tableau :taille= " << a.tabDdl.Taille() << " ";
  for (int i = 1; i <= a.tabDdl.Taille(); ++i)
    sort << a.tabDdl(i) << " ";
  // Gives for instance "tmin= 0 tmax= 5 prec 1". The reader passes over these three labels without
  // comparing them, so adding or removing a word here shifts what it reads next.
  sort << " tmin= " << a.tmin << " tmax= " << a.tmax << " prec " << a.actuelle;
  TableauErreur::VerifieMot(Mot_ecrit(a.nom_fctnD_tmin), "operator << (ostream & sort , const DdlLim & a)");
  TableauErreur::VerifieMot(Mot_ecrit(a.nom_fctnD_tmax), "operator << (ostream & sort , const DdlLim & a)");
  sort << " fct_tmin= " << Mot_ecrit(a.nom_fctnD_tmin) << " fct_tmax= " << Mot_ecrit(a.nom_fctnD_tmax);
  sort << " blocage_relatif= " << (a.blocage_relatif ? 1 : 0);
  // The indicator 1 or 0 tells the reader whether a motion follows.
  if (a.mvtSolide)
    sort << " 1 " << *a.mvtSolide << " ";
  else
    sort << " 0 ";
  sort << "\n";
  sort.precision(precision);
  return sort;
}

std::istream& operator>>(std::istream& ent, DdlLim& a)
{
  const std::string tete = Lit_mot(ent);
  KV_VERIF(tete == "DdlLim" || tete == "DdlLim_de_champ", "\n erreur en lecture d'un DdlLim ");
  // The field flag has no word of its own in the record: the heading carries it.
  a.champ = (tete == "DdlLim_de_champ");
  if (Lit_nombre<int>(ent, "indicateur de maillage") != 0)
    a.nom_maillage.Affecte(Lit_mot(ent));
  else
    a.nom_maillage.Reset();
  a.ref = Mot_lu(Lit_mot(ent));
  const std::string type = Lit_mot(ent);
  KV_VERIF(Existe_typeCL(type), "\n erreur en lecture d'un DdlLim: type de CL inconnu " << type << "\n");
  a.typeCL = Id_nomTypeCL(type);
  KV_VERIF(Lit_mot(ent) == "Tableau", "\n erreur en lecture d'un DdlLim: tableau attendu \n");
  // Passes over ":taille=".
  Lit_mot(ent);
  const int n = Lit_nombre<int>(ent, "taille");
  // Tested before the table is resized, so a negative count never reaches Change_taille.
  KV_VERIF(n >= 0, "\n erreur en lecture d'un DdlLim: taille negative " << n << "\n");
  if (a.tabDdl.Taille() != n)
    a.tabDdl.Change_taille(n);
  for (int i = 1; i <= n; ++i)
    ent >> a.tabDdl(i);
  // Label and value alternate: each bare Lit_mot here drops one of tmin=, tmax= and prec, and
  // stops the run if the data end too early.
  Lit_mot(ent);
  a.tmin = Lit_nombre<double>(ent, "tmin");
  Lit_mot(ent);
  a.tmax = Lit_nombre<double>(ent, "tmax");
  Lit_mot(ent);
  a.actuelle = Lit_nombre<int>(ent, "activite");
  // The two function labels are compared, unlike the previous ones; a record shifted by a word is
  // thus caught here. The names go through Mot_lu, so "_" comes back as an empty name, meaning a
  // fixed bound.
  KV_VERIF(Lit_mot(ent) == "fct_tmin=", "\n erreur en lecture d'un DdlLim: fct_tmin= attendu \n");
  a.nom_fctnD_tmin = Mot_lu(Lit_mot(ent));
  KV_VERIF(Lit_mot(ent) == "fct_tmax=", "\n erreur en lecture d'un DdlLim: fct_tmax= attendu \n");
  a.nom_fctnD_tmax = Mot_lu(Lit_mot(ent));
  // Drops the label blocage_relatif= in front of its 0 or 1.
  Lit_mot(ent);
  a.blocage_relatif = Lit_nombre<int>(ent, "blocage relatif") != 0;
  if (Lit_nombre<int>(ent, "indicateur de mouvement solide") != 0)
    ent >> a.mvtSolide.Cree();
  else
    a.mvtSolide.Reset();
  return ent;
}
