/*
 * Stores, compares, writes and reads back small records that tie a reference name to a number, a
 * function name, a keyword with a number, or lists of names and values. Each << writes words
 * separated by blanks, passing a name through Mot before writing it, and the matching >> takes
 * them back in the same order. BlocScal_ou_fctnD holds a number, a function name or nothing, and
 * its methods keep the two from being set together.
 */
#include "frame/Bloc.h"

#include <iostream>
#include <sstream>

#include "frame/Sortie.h"

namespace {

// Refuses a word that the restart form could not read back.
void Mot(const std::string& mot, const char* classe)
{
  TableauErreur::VerifieMot(mot, classe);
}

// A count read from a restart record; a negative or missing one is a read error.
int Nombre_lu(std::istream& ent, const char* classe)
{
  // Starts at -1 so that a read that stores nothing is refused; the stream is tested too, since a
  // failed conversion stores 0, which would pass for an empty table.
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

void BlocScal::Affiche() const
{
  std::cout << "\n reference = " << nomref << " , valeur  = " << val;
}

bool BlocScal::operator<(const BlocScal& a) const
{
  // The name decides first and the value only separates equal names: ("a", 5) comes before ("b",
  // 1).
  if (nomref != a.nomref)
    return nomref < a.nomref;
  return val < a.val;
}

std::ostream& operator<<(std::ostream& sort, const BlocScal& a)
{
  Mot(a.nomref, "operator << (ostream & sort , const BlocScal & a)");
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

// Copies what the pointers hold, so each object owns its number or name and a later change to one
// leaves the other as it was.
BlocScal_ou_fctnD::BlocScal_ou_fctnD(const BlocScal_ou_fctnD& a)
    : val(a.val ? new double(*a.val) : nullptr), fctnD(a.fctnD ? new std::string(*a.fctnD) : nullptr),
      nomref(a.nomref)
{
}

BlocScal_ou_fctnD& BlocScal_ou_fctnD::operator=(const BlocScal_ou_fctnD& a)
{
  if (this == &a)
    return *this;
  val.reset(a.val ? new double(*a.val) : nullptr);
  fctnD.reset(a.fctnD ? new std::string(*a.fctnD) : nullptr);
  nomref = a.nomref;
  return *this;
}

BlocScal_ou_fctnD::~BlocScal_ou_fctnD() = default;

void BlocScal_ou_fctnD::Change_val(double x)
{
  // A block that holds a function name is refused here; a number already present is overwritten in
  // its existing storage.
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

void BlocScal_ou_fctnD::Change_fctnD(const std::string& nom)
{
  // Mirror of Change_val: a function name is accepted only while no number is held.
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

bool BlocScal_ou_fctnD::operator==(const BlocScal_ou_fctnD& a) const
{
  if (nomref != a.nomref)
    return false;
  if (val && a.val)
    return *val == *a.val;
  if (fctnD && a.fctnD)
    return *fctnD == *a.fctnD;
  // Reached when the two sides do not hold the same kind of content: true only if both are empty,
  // so a number never equals a function name.
  return !val && !a.val && !fctnD && !a.fctnD;
}

bool BlocScal_ou_fctnD::operator<(const BlocScal_ou_fctnD& a) const
{
  // Names are compared first; under one name, numbers are ordered by value and function names
  // alphabetically.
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
  // The word after the name tells >> which case follows: "F 2.5" for a number, "F fctnD= g" for a
  // function, "F no_val_" for neither. The doubled blanks do no harm, as >> skips them.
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

void BlocScal_ou_fctnD::Prend_valeur(const std::string& mot)
{
  // The word is already out of the stream, so it is converted through a stream of its own. Text
  // that gives no number yields 0: "2.5" gives 2.5, "abc" gives 0.
  std::istringstream is(mot);
  double x = 0.;
  if (!(is >> x))
    x = 0.;
  // Dropping the function name first lets a number replace it, which Change_val would refuse.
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
  if (mot == "fctnD=")
  {
    std::string nom;
    ent >> nom;
    // Clears the other content, since the block being read into may already hold a number.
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

void BlocScalType::Affiche() const
{
  std::cout << "\n reference = " << nomref << " , cle : " << motcle << " , valeur  = " << val;
}

bool BlocScalType::operator==(const BlocScalType& a) const
{
  // Values are compared exactly, without tolerance.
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

void BlocGen::Affiche() const
{
  std::cout << "\n reference = " << NomRef() << '\n';
  // Starts at the second name, below the reference already printed; with a single name this line
  // stays empty.
  for (int i = 2; i <= pt.Taille(); ++i)
    std::cout << pt(i) << " ";
  std::cout << '\n';
  for (int i = 1; i <= ptval.Taille(); ++i)
    std::cout << " nb [" << i << "] = " << ptval(i);
}

std::ostream& operator<<(std::ostream& sort, const BlocGen& a)
{
  // Each table is preceded by a label and its size: names a, b and the value 3.5 give "tab_nom 2 a
  // b tab_valeur 1 3.5". The sizes let >> rebuild the tables without knowing their dimensions
  // beforehand.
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
  // The size read replaces the current one before the names are stored; a count of 0 skips the
  // loop.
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
