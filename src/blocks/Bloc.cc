/*
 * Reads, prints, compares and saves small data blocks that tie a reference name, often with a
 * keyword, to reals, vectors or names. There are two ways in: Lecture takes the words of the
 * user's data from flot_donnee, while operator>> reads back the record written by operator<<, so
 * those two operators must change together. Records are plain words separated by blanks, which is
 * why names go through Mot before they are written. For blocks with tables, Lecture normally fills
 * the sizes the block already has, whereas operator>> takes the sizes from the record.
 * BlocGeneEtVecMultType keeps a table of names in parallel with each table of numbers, and a name
 * other than "NULL" takes the place of the number when printing and saving.
 */
#include "blocks/Bloc.h"

#include <cmath>
#include <iostream>
#include <locale>
#include <sstream>

#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Util_chaines.h"

namespace {

// Refuses a word that the restart form could not read back.
void Mot(const std::string& mot, const char* classe)
{
  // Reading back with >> cuts at blanks, so a name holding a space would shift every field after
  // it: "a b" followed by 3 would come back as the name a, and the real would then be looked for
  // in b.
  TableauErreur::VerifieMot(mot, classe);
}

// A count read from a restart record; a negative or missing one is a read error.
int Nombre_lu(std::istream& ent, const char* classe)
{
  // If the stream has already failed, >> leaves n as it is, so the initial -1 stays negative. Zero
  // is accepted and gives an empty table.
  int n = -1;
  ent >> n;
  if (!ent || n < 0)
  {
    std::cout << "\n *** erreur en lecture d'un nombre d'elements (negatif ou absent) \n " << classe;
    Sortie(1);
  }
  return n;
}

}  // namespace

// ------------------------------------------------------------------------- BlocScal

BlocScal::BlocScal() : val(0.), nomref() {}

BlocScal::BlocScal(const std::string& nom, double x) : val(x), nomref(nom) {}

void BlocScal::Lecture(UtilLecture& entreePrinc) { *entreePrinc.flot_donnee >> nomref >> val; }

void BlocScal::Affiche() const
{
  std::cout << "\n reference = " << nomref << " , valeur  = " << val;
}

// Ordered by name first, the value deciding only between equal names: (a, 5) comes before (b, 1),
// and (a, 1) before (a, 5).
bool BlocScal::operator<(const BlocScal& a) const
{
  if (nomref != a.nomref)
    return nomref < a.nomref;
  return val < a.val;
}

std::ostream& operator<<(std::ostream& sort, const BlocScal& a)
{
  Mot(a.nomref, "operator << (ostream & sort , const BlocScal & a)");
  // No precision is set here: the digits kept in the record are those the caller has set on the
  // stream.
  sort << a.nomref << " " << a.val << " ";
  return sort;
}

std::istream& operator>>(std::istream& ent, BlocScal& a)
{
  ent >> a.nomref >> a.val;
  return ent;
}

// ---------------------------------------------------------------- BlocScal_ou_fctnD

BlocScal_ou_fctnD::BlocScal_ou_fctnD() : val(), fctnD(), nomref() {}

// The value and the function name are owned through pointers, so the copy allocates its own and
// later changes to one block do not reach the other.
BlocScal_ou_fctnD::BlocScal_ou_fctnD(const BlocScal_ou_fctnD& a)
    : val(a.val ? new double(*a.val) : nullptr), fctnD(a.fctnD ? new std::string(*a.fctnD) : nullptr),
      nomref(a.nomref)
{
}

BlocScal_ou_fctnD& BlocScal_ou_fctnD::operator=(const BlocScal_ou_fctnD& a)
{
  // This test only saves work: below, each new object is built before reset frees the old one.
  if (this == &a)
    return *this;
  val.reset(a.val ? new double(*a.val) : nullptr);
  fctnD.reset(a.fctnD ? new std::string(*a.fctnD) : nullptr);
  nomref = a.nomref;
  return *this;
}

BlocScal_ou_fctnD::~BlocScal_ou_fctnD() = default;

// A block holds a value or a function name, not both. This setter refuses to replace a function,
// whereas Prend_valeur drops it and takes the value.
void BlocScal_ou_fctnD::Change_val(double x)
{
  if (fctnD)
  {
    std::cout << "\n *** erreur dans la methode BlocScal_ou_fctnD::Change_val(..."
              << " on devrait avoir un pointeur de fonction nul !  ce qui n'est pas le cas ";
    Sortie(1);
  }
  if (val)
    *val = x;
  else
    val.reset(new double(x));
}

// Mirror of Change_val: a block that already holds a value is refused, and an existing function
// name is simply overwritten.
void BlocScal_ou_fctnD::Change_fctnD(const std::string& nom)
{
  if (val)
  {
    std::cout << "\n *** erreur dans la methode BlocScal_ou_fctnD::Change_fctnD(..."
              << " on devrait avoir un pointeur de valeur nul !  ce qui n'est pas le cas ";
    Sortie(1);
  }
  if (fctnD)
    *fctnD = nom;
  else
    fctnD.reset(new std::string(nom));
}

// The word after the reference decides the kind: "ref 2.5" stores a value, "ref une_fonction_nD_
// f1" stores the function name f1. This keyword belongs to the user's data; the restart record
// marks a function with "fctnD=" instead.
void BlocScal_ou_fctnD::Lecture(UtilLecture& entreePrinc)
{
  std::string mot;
  *entreePrinc.flot_donnee >> nomref >> mot;
  if (mot == "une_fonction_nD_")
  {
    std::string nom;
    *entreePrinc.flot_donnee >> nom;
    fctnD.reset(new std::string(nom));
    val.reset();
  }
  else
  {
    // a word that is missing or not a whole finite number would be taken as 0
    std::istringstream flot(mot);
    // Keeps the point as decimal separator whatever the global locale of the program.
    flot.imbue(std::locale::classic());
    double x = 0.;
    // The whole word must be consumed: "2.5" passes, "2.5abc" stops at the a and is refused, a
    // missing word gives an empty string on which the extraction fails, and so does an overflowing
    // "1e999".
    if (!(flot >> x) || flot.peek() != std::char_traits<char>::eof() || !std::isfinite(x))
    {
      std::cout << "\n erreur en lecture de la valeur de la reference " << nomref
                << " : on attendait un nombre fini ou une_fonction_nD_ suivi d'un nom, mot lu : \"" << mot << "\" ";
      entreePrinc.MessageBuffer("** lecture d'une valeur associee a une reference **");
      // At this point nomref already holds the new name, while the value or function is still the
      // one from before the reading.
      throw UtilLecture::ErrNouvelleDonnee(-1);
    }
    // x served only for the test. The stored value comes from the same conversion as in the
    // restart reading, and a function held before is dropped.
    Prend_valeur(mot);
  }
}

void BlocScal_ou_fctnD::Affiche() const
{
  std::cout << "\n reference = " << nomref;
  if (val)
    std::cout << " , valeur  = " << *val << " ";
  else if (fctnD)
    std::cout << " fctnD= " << *fctnD << " ";
  else
    std::cout << " pas_de_valeur_affectee ";
}

// Two blocks with the same name are equal when both hold the same value, both the same function
// name, or both nothing. Values are compared exactly, without tolerance.
bool BlocScal_ou_fctnD::operator==(const BlocScal_ou_fctnD& a) const
{
  if (nomref != a.nomref)
    return false;
  if (val && a.val)
    return *val == *a.val;
  if (fctnD && a.fctnD)
    return *fctnD == *a.fctnD;
  // Reached when the two sides do not hold the same kind of content; only two empty blocks are
  // then equal.
  return !val && !a.val && !fctnD && !a.fctnD;
}

bool BlocScal_ou_fctnD::operator<(const BlocScal_ou_fctnD& a) const
{
  if (nomref != a.nomref)
    return nomref < a.nomref;
  if (val)
    return a.val ? (*val < *a.val) : false;
  if (fctnD)
    return a.fctnD ? (*fctnD < *a.fctnD) : false;
  // nothing on the left
  return a.fctnD != nullptr;
}

std::ostream& operator<<(std::ostream& sort, const BlocScal_ou_fctnD& a)
{
  Mot(a.nomref, "operator << (ostream & sort , const BlocScal_ou_fctnD & a)");
  // The word after the name tells operator>> which state follows: a number, "fctnD=" and a
  // function name, or "no_val_" for an empty block.
  sort << a.nomref << " ";
  if (a.val)
    sort << *a.val << " ";
  else if (a.fctnD)
  {
    Mot(*a.fctnD, "operator << (ostream & sort , const BlocScal_ou_fctnD & a)");
    sort << " fctnD= " << *a.fctnD << " ";
  }
  else
    sort << " no_val_ ";
  return sort;
}

// Dropping the function unconditionally keeps the rule of one content per block. An already
// allocated real is reused.
void BlocScal_ou_fctnD::Prend_valeur(const std::string& mot)
{
  const double x = ChangeReel(mot);
  fctnD.reset();
  if (val)
    *val = x;
  else
    val.reset(new double(x));
}

std::istream& operator>>(std::istream& ent, BlocScal_ou_fctnD& a)
{
  std::string mot;
  ent >> a.nomref >> mot;
  // Each branch also clears what it does not fill, so reading into a block already in use leaves
  // nothing of its former content.
  if (mot == "fctnD=")
  {
    std::string nom;
    ent >> nom;
    a.val.reset();
    a.fctnD.reset(new std::string(nom));
  }
  else if (mot == "no_val_")
  {
    a.val.reset();
    a.fctnD.reset();
  }
  else
    a.Prend_valeur(mot);
  return ent;
}

// --------------------------------------------------------------------- BlocScalType

BlocScalType::BlocScalType() : val(0.), nomref(), motcle() {}

void BlocScalType::Lecture(UtilLecture& entreePrinc) { *entreePrinc.flot_donnee >> nomref >> motcle >> val; }

void BlocScalType::Affiche() const
{
  std::cout << "\n reference = " << nomref << " , cle : " << motcle << " , valeur  = " << val;
}

// The reals are compared exactly, so a value saved with too few digits no longer equals the
// original.
bool BlocScalType::operator==(const BlocScalType& a) const
{
  return nomref == a.nomref && motcle == a.motcle && val == a.val;
}

std::ostream& operator<<(std::ostream& sort, const BlocScalType& a)
{
  Mot(a.nomref, "operator << (ostream & sort , const BlocScalType & a)");
  Mot(a.motcle, "operator << (ostream & sort , const BlocScalType & a)");
  sort << a.nomref << " " << a.motcle << " " << a.val << " ";
  return sort;
}

std::istream& operator>>(std::istream& ent, BlocScalType& a)
{
  ent >> a.nomref >> a.motcle >> a.val;
  return ent;
}

// -------------------------------------------------------------------------- BlocGen

BlocGen::BlocGen(int n, int m) : ptval(m, 0.), pt(n) {}

void BlocGen::Lecture(UtilLecture& entreePrinc)
{
  std::istream& flot = *entreePrinc.flot_donnee;
  // The end word anywhere in the current line selects the free form, where the number of names is
  // not known in advance: "a b c fin_bloc_gene_" gives three names and no real.
  if (entreePrinc.ligne_filtree.find("fin_bloc_gene_") != std::string::npos)
  {
    // words up to "fin_bloc_gene_", and at most to the end of the record
    std::list<std::string> noms;
    std::string mot;
    // The end word is consumed but not stored. A failed read also ends the loop, so a stream
    // without further words cannot make it run on.
    while (flot >> mot && mot != "fin_bloc_gene_")
      noms.push_back(mot);
    pt.Init_from_list(noms);
    // In this form every word is a name, so the reals are removed. Both new sizes stay with the
    // block: a later Lecture in the fixed form would read that many names and no reals.
    ptval.Change_taille(0);
    return;
  }
  // Fixed form: the current sizes, set at construction or by an earlier reading, say how many
  // names and then how many reals are taken from the stream.
  for (int i = 1; i <= pt.Taille(); ++i)
    flot >> pt(i);
  for (int i = 1; i <= ptval.Taille(); ++i)
    flot >> ptval(i);
}

void BlocGen::Affiche() const
{
  std::cout << "\n reference = " << NomRef() << '\n';
  for (int i = 2; i <= pt.Taille(); ++i)
    std::cout << pt(i) << " ";
  std::cout << '\n';
  for (int i = 1; i <= ptval.Taille(); ++i)
    std::cout << " nb [" << i << "] = " << ptval(i);
}

std::ostream& operator<<(std::ostream& sort, const BlocGen& a)
{
  // Each count precedes its items, so that the reader can size its tables first: two names and one
  // real give "tab_nom 2 a b tab_valeur 1 3.5".
  sort << "tab_nom " << a.pt.Taille() << " ";
  for (int i = 1; i <= a.pt.Taille(); ++i)
  {
    Mot(a.pt(i), "operator << (ostream & sort , const BlocGen & a)");
    sort << a.pt(i) << " ";
  }
  sort << "tab_valeur " << a.ptval.Taille() << " ";
  for (int i = 1; i <= a.ptval.Taille(); ++i)
    sort << a.ptval(i) << " ";
  return sort;
}

std::istream& operator>>(std::istream& ent, BlocGen& a)
{
  std::string label;
  // The label is read only to step over it; its text is not compared.
  ent >> label;
  const int n = Nombre_lu(ent, "operator >> (istream & ent, BlocGen & a)");
  a.pt.Change_taille(n);
  for (int i = 1; i <= n; ++i)
    ent >> a.pt(i);
  ent >> label;
  const int m = Nombre_lu(ent, "operator >> (istream & ent, BlocGen & a)");
  a.ptval.Change_taille(m);
  for (int i = 1; i <= m; ++i)
    ent >> a.ptval(i);
  return ent;
}

// -------------------------------------------------------------------------- vectors

namespace {

// A table of n null vectors of the space dimension.
Tableau<Coordonnee> Vecteurs_nuls(int n)
{
  return Tableau<Coordonnee>(n, Coordonnee(ParaGlob::Dimension()));
}

}  // namespace

// The vector takes the space dimension in force at this moment, so the dimension must be set
// before such a block is built.
BlocVec::BlocVec() : coorpt(ParaGlob::Dimension()), nomref() {}

void BlocVec::Lecture(UtilLecture& entreePrinc)
{
  *entreePrinc.flot_donnee >> nomref;
  coorpt.Lecture(entreePrinc);
}

void BlocVec::Affiche() const
{
  std::cout << "\n reference = " << nomref << " , coordonnees  : ";
  coorpt.Affiche(std::cout);
}

std::ostream& operator<<(std::ostream& sort, const BlocVec& a)
{
  Mot(a.nomref, "operator << (ostream & sort , const BlocVec & a)");
  sort << a.nomref << " " << a.coorpt << " ";
  return sort;
}

std::istream& operator>>(std::istream& ent, BlocVec& a)
{
  ent >> a.nomref >> a.coorpt;
  return ent;
}

BlocVecType::BlocVecType() : coorpt(ParaGlob::Dimension()), nomref(), motcle() {}

void BlocVecType::Lecture(UtilLecture& entreePrinc)
{
  *entreePrinc.flot_donnee >> nomref >> motcle;
  coorpt.Lecture(entreePrinc);
}

void BlocVecType::Affiche() const
{
  std::cout << "\n ref = " << nomref << ", cle: " << motcle << " , coord  : ";
  coorpt.Affiche(std::cout);
}

bool BlocVecType::operator==(const BlocVecType& a) const
{
  return nomref == a.nomref && motcle == a.motcle && coorpt == a.coorpt;
}

std::ostream& operator<<(std::ostream& sort, const BlocVecType& a)
{
  Mot(a.nomref, "operator << (ostream & sort , const BlocVecType & a)");
  Mot(a.motcle, "operator << (ostream & sort , const BlocVecType & a)");
  sort << a.nomref << " " << a.motcle << " " << a.coorpt << " ";
  return sort;
}

std::istream& operator>>(std::istream& ent, BlocVecType& a)
{
  ent >> a.nomref >> a.motcle >> a.coorpt;
  return ent;
}

// ------------------------------------------------------------------ BlocVecMultType

BlocVecMultType::BlocVecMultType(int n, int m) : vect_coorpt(Vecteurs_nuls(n)), ptval(m, 0.), nomref(), motcle() {}

void BlocVecMultType::Lecture(UtilLecture& entreePrinc)
{
  std::istream& flot = *entreePrinc.flot_donnee;
  flot >> nomref >> motcle;
  // The numbers of vectors and reals are not in the user's data here: they are those the block
  // already has, and the reals follow the last vector.
  for (int i = 1; i <= vect_coorpt.Taille(); ++i)
    vect_coorpt(i).Lecture(entreePrinc);
  for (int i = 1; i <= ptval.Taille(); ++i)
    flot >> ptval(i);
}

void BlocVecMultType::Affiche() const
{
  std::cout << "\n ref = " << nomref << ", cle: " << motcle;
  for (int i = 1; i <= vect_coorpt.Taille(); ++i)
  {
    std::cout << " , coord " << i << " : ";
    vect_coorpt(i).Affiche(std::cout);
  }
  std::cout << ", " << ptval.Taille() << " scal(s) ";
  for (int i = 1; i <= ptval.Taille(); ++i)
    std::cout << ptval(i) << " ";
}

bool BlocVecMultType::operator==(const BlocVecMultType& a) const
{
  return nomref == a.nomref && motcle == a.motcle && vect_coorpt == a.vect_coorpt && ptval == a.ptval;
}

std::ostream& operator<<(std::ostream& sort, const BlocVecMultType& a)
{
  Mot(a.nomref, "operator << (ostream & sort , const BlocVecMultType & a)");
  Mot(a.motcle, "operator << (ostream & sort , const BlocVecMultType & a)");
  // The count comes before its label, as in "2 vect(s)", the reverse of the order used by BlocGen.
  sort << a.nomref << " " << a.motcle << " " << a.vect_coorpt.Taille() << " vect(s) ";
  for (int i = 1; i <= a.vect_coorpt.Taille(); ++i)
    sort << a.vect_coorpt(i) << " ";
  sort << " " << a.ptval.Taille() << " scal(s) ";
  for (int i = 1; i <= a.ptval.Taille(); ++i)
    sort << a.ptval(i) << " ";
  return sort;
}

std::istream& operator>>(std::istream& ent, BlocVecMultType& a)
{
  std::string label;
  ent >> a.nomref >> a.motcle;
  const int n = Nombre_lu(ent, "operator >> (istream & ent, BlocVecMultType & a)");
  ent >> label;
  // Rebuilds the whole table, so that each vector has the current space dimension before its
  // components are read.
  a.vect_coorpt = Vecteurs_nuls(n);
  for (int i = 1; i <= n; ++i)
    ent >> a.vect_coorpt(i);
  const int m = Nombre_lu(ent, "operator >> (istream & ent, BlocVecMultType & a)");
  ent >> label;
  a.ptval.Change_taille(m);
  for (int i = 1; i <= m; ++i)
    ent >> a.ptval(i);
  return ent;
}

// ------------------------------------------------------------ BlocGeneEtVecMultType

namespace {

// Marks a component or real that has no name and is therefore given by its number. The tests
// compare the text, so "NULL" cannot serve as a real name: such an entry would be printed and
// saved as its number.
const char* const nom_nul = "NULL";

// Names "NULL" for the components of one vector of the space dimension.
Tableau<std::string> Noms_nuls() { return Tableau<std::string>(ParaGlob::Dimension(), nom_nul); }

}  // namespace

// Sets up the rule the other methods rely on: one table of names per vector, with one name per
// component, and one name per real. Everything starts as a zero given by number.
BlocGeneEtVecMultType::BlocGeneEtVecMultType(int n, int m)
    : vect_coorpt(Vecteurs_nuls(n)), tab_nom_coor(n, Noms_nuls()), tab_val(m, 0.), tab_nom_val(m, nom_nul),
      nomref(), motcle()
{
}

// Brings the table of names to the number of vectors. Going from 1 to 3 vectors leaves the names
// of the first alone and gives the second and third "NULL" names; with fewer vectors the loop does
// not run.
void BlocGeneEtVecMultType::Ajuste_noms_vect()
{
  const int ancien = tab_nom_coor.Taille();
  const int n = vect_coorpt.Taille();
  tab_nom_coor.Change_taille(n);
  for (int i = ancien + 1; i <= n; ++i)
    tab_nom_coor(i) = Noms_nuls();
}

// Names already given stay in place: a named component still prints and saves its name, whatever
// the new coordinate.
void BlocGeneEtVecMultType::Change_vect_coorpt(const Tableau<Coordonnee>& t)
{
  vect_coorpt = t;
  Ajuste_noms_vect();
}

void BlocGeneEtVecMultType::Change_vect_coorpt(const std::list<Coordonnee>& l)
{
  vect_coorpt.Init_from_list(l);
  Ajuste_noms_vect();
}

// Here the names lead and the vectors follow, with null vectors added where there are more names
// than vectors. Each t(i) must hold a name for every component of vector i, since printing and
// saving index it up to the vector's dimension.
void BlocGeneEtVecMultType::Change_ptnom_vect(const Tableau<Tableau<std::string> >& t)
{
  tab_nom_coor = t;
  const int ancien = vect_coorpt.Taille();
  const int n = t.Taille();
  vect_coorpt.Change_taille(n);
  for (int i = ancien + 1; i <= n; ++i)
    vect_coorpt(i) = Coordonnee(ParaGlob::Dimension());
}

void BlocGeneEtVecMultType::Change_tab_val(const std::list<double>& l)
{
  tab_val.Init_from_list(l);
  const int ancien = tab_nom_val.Taille();
  // The names follow the number of reals; names already there are kept, and only added places
  // receive "NULL".
  tab_nom_val.Change_taille(tab_val.Taille());
  for (int i = ancien + 1; i <= tab_nom_val.Taille(); ++i)
    tab_nom_val(i) = nom_nul;
}

void BlocGeneEtVecMultType::Change_ptnom_val(const Tableau<std::string>& t)
{
  tab_nom_val = t;
  tab_val.Change_taille(t.Taille());  // added reals are 0
}

void BlocGeneEtVecMultType::Change_ptnom_val(const std::list<std::string>& l)
{
  tab_nom_val.Init_from_list(l);
  tab_val.Change_taille(tab_nom_val.Taille());
}

// Takes just the name and the keyword: the remaining words stay in the stream and the tables are
// not touched.
void BlocGeneEtVecMultType::Lecture_entete(UtilLecture& entreePrinc)
{
  *entreePrinc.flot_donnee >> nomref >> motcle;
}

void BlocGeneEtVecMultType::Lecture(UtilLecture& entreePrinc)
{
  std::istream& flot = *entreePrinc.flot_donnee;
  flot >> nomref >> motcle;
  std::string mot;
  for (int i = 1; i <= vect_coorpt.Taille(); ++i)
    for (int j = 1; j <= vect_coorpt(i).Dimension(); ++j)
    {
      flot >> mot;
      // A named component takes two words, a number only one. In dimension 3, "1. nom_Xi_ fx 0."
      // sets the first coordinate to 1, names the second fx and sets the third to 0.
      if (mot == "nom_Xi_")
        flot >> tab_nom_coor(i)(j);
      else
        vect_coorpt(i)(j) = ChangeReel(mot);
    }
  for (int k = 1; k <= tab_val.Taille(); ++k)
  {
    flot >> mot;
    // Same scheme for the reals, with its own keyword: "nom_VAL_ f 3." names the first real f and
    // sets the second to 3.
    if (mot == "nom_VAL_")
      flot >> tab_nom_val(k);
    else
      tab_val(k) = ChangeReel(mot);
  }
}

void BlocGeneEtVecMultType::Affiche() const
{
  std::cout << "\n ref = " << nomref << ", cle: " << motcle;
  for (int i = 1; i <= vect_coorpt.Taille(); ++i)
  {
    std::cout << " , coord " << i << " : ";
    for (int j = 1; j <= vect_coorpt(i).Dimension(); ++j)
    {
      // The name wins over the number: the coordinate stored behind a named component is not
      // shown.
      if (tab_nom_coor(i)(j) != nom_nul)
        std::cout << " nom_Xi_ " << tab_nom_coor(i)(j) << " ";
      else
        std::cout << vect_coorpt(i)(j) << " ";
    }
  }
  std::cout << ", " << tab_val.Taille() << " scal(s) ";
  for (int k = 1; k <= tab_val.Taille(); ++k)
  {
    if (tab_nom_val(k) != nom_nul)
      std::cout << " nom_VAL_ " << tab_nom_val(k) << " ";
    else
      std::cout << tab_val(k) << " ";
  }
}

bool BlocGeneEtVecMultType::operator==(const BlocGeneEtVecMultType& a) const
{
  return nomref == a.nomref && motcle == a.motcle && vect_coorpt == a.vect_coorpt &&
         tab_nom_coor == a.tab_nom_coor && tab_val == a.tab_val && tab_nom_val == a.tab_nom_val;
}

bool BlocGeneEtVecMultType::MemeCibleMaisDataDifferents(const BlocGeneEtVecMultType& a) const
{
  if (nomref != a.nomref || motcle != a.motcle)
    return false;
  return !(tab_val == a.tab_val) || !(vect_coorpt == a.vect_coorpt) || !(tab_nom_coor == a.tab_nom_coor);
}

std::ostream& operator<<(std::ostream& sort, const BlocGeneEtVecMultType& a)
{
  const char* ou = "operator << (ostream & sort , const BlocGeneEtVecMultType & a)";
  Mot(a.nomref, ou);
  Mot(a.motcle, ou);
  sort << a.nomref << " " << a.motcle << " " << a.vect_coorpt.Taille() << " vect(s) ";
  for (int i = 1; i <= a.vect_coorpt.Taille(); ++i)
  {
    // These are four words separated by blanks, and operator>> skips them with four reads, so
    // their number must not change on one side alone.
    sort << " , coord " << i << " : ";
    for (int j = 1; j <= a.vect_coorpt(i).Dimension(); ++j)
    {
      // Only one of the two is saved. For a named component the record has the keyword and the
      // name, and the number behind it is not written.
      if (a.tab_nom_coor(i)(j) != nom_nul)
      {
        Mot(a.tab_nom_coor(i)(j), ou);
        sort << " nom_Xi_ " << a.tab_nom_coor(i)(j) << " ";
      }
      else
        sort << a.vect_coorpt(i)(j) << " ";
    }
  }
  sort << " " << a.tab_val.Taille() << " scal(s) ";
  for (int k = 1; k <= a.tab_val.Taille(); ++k)
  {
    if (a.tab_nom_val(k) != nom_nul)
    {
      Mot(a.tab_nom_val(k), ou);
      sort << " nom_VAL_ " << a.tab_nom_val(k) << " ";
    }
    else
      sort << a.tab_val(k) << " ";
  }
  return sort;
}

std::istream& operator>>(std::istream& ent, BlocGeneEtVecMultType& a)
{
  const char* ou = "operator >> (istream & ent, BlocGeneEtVecMultType & a)";
  std::string mot;
  ent >> a.nomref >> a.motcle;
  const int n = Nombre_lu(ent, ou);
  ent >> mot;
  a.vect_coorpt.Change_taille(n);
  // The dimension of each vector decides how many components are read below, so it must be the
  // space dimension before the reading starts. The record therefore has to be read in the same
  // dimension as it was written.
  for (int i = 1; i <= n; ++i)
    if (a.vect_coorpt(i).Dimension() != ParaGlob::Dimension())
      a.vect_coorpt(i) = Coordonnee(ParaGlob::Dimension());
  a.tab_nom_coor.Change_taille(n);
  // Clears the names left from an earlier content; otherwise a component now read as a number
  // would stay hidden behind its old name.
  for (int i = 1; i <= n; ++i)
    a.tab_nom_coor(i) = Noms_nuls();
  for (int i = 1; i <= n; ++i)
  {
    ent >> mot >> mot >> mot >> mot;  // ", coord i :"
    for (int j = 1; j <= a.vect_coorpt(i).Dimension(); ++j)
    {
      ent >> mot;
      if (mot == "nom_Xi_")
        ent >> a.tab_nom_coor(i)(j);
      else
        a.vect_coorpt(i)(j) = ChangeReel(mot);
    }
  }
  // The count of reals comes right after the last component, so a wrong number of words read above
  // would show up here as a missing or wrong count.
  const int m = Nombre_lu(ent, ou);
  ent >> mot;
  a.tab_val.Change_taille(m);
  a.tab_nom_val.Change_taille(m);
  for (int k = 1; k <= m; ++k)
  {
    ent >> mot;
    if (mot == "nom_VAL_")
    {
      ent >> a.tab_nom_val(k);
    }
    else
    {
      a.tab_val(k) = ChangeReel(mot);
      // For the reals the old name is cleared here, at each number read, and not in a loop
      // beforehand as for the vectors.
      a.tab_nom_val(k) = nom_nul;
    }
  }
  return ent;
}
