/*
 * Implements four typed values around a geometric member: coordinates, a vector, a vector with a
 * reference name, and a base of contravariant vectors. Generic operators obtain the argument as
 * the concrete class through MemeClasse and then act on the member; numbered access treats
 * components as a 1-based list. Each class has a keyword text for the stream operators and a
 * creation text for its stream constructor. For coordinates and plain vectors these differ, as the
 * creation text puts the size in front; for the named vector and the base they are the same.
 */
#include "quantities/Grandeur_geometrie.h"

#include <iomanip>
#include <iostream>

#include "frame/Sortie.h"
#include "geometry/MathUtil2.h"
#include "quantities/Grandeur_outils.h"

using namespace GrandeurOutils;

// -------------------------------------------------------------- Grandeur_coordonnee

Grandeur_coordonnee::Grandeur_coordonnee(std::istream& ent) : co()
{
  MotCle(ent, "Grandeur_coordonnee=", "\n Grandeur_coordonnee::Grandeur_coordonnee(istream & ent)");
  // Dimensions 0 to 3 are accepted. The stream test also stops the run when no integer could be
  // read.
  int dim = 0;
  ent >> dim;
  if (!ent || dim < 0 || dim > 3)
  {
    std::cout << "\n erreur en lecture de la dimension: " << dim
              << "\n Grandeur_coordonnee::Grandeur_coordonnee(istream & ent)";
    Sortie(1);
  }
  // Sized from the announced dimension before the coordinates are read, so the order of these two
  // steps matters.
  co.Change_dim(dim);
  ent >> co;
}

Grandeur_coordonnee& Grandeur_coordonnee::operator=(const Grandeur_coordonnee& a)
{
  co = a.co;
  return *this;
}

// Takes bare coordinates, without a typed value around them, so no class check is involved.
Grandeur_coordonnee& Grandeur_coordonnee::operator=(const Coordonnee& c)
{
  co = c;
  return *this;
}

TypeQuelconque::Grandeur* Grandeur_coordonnee::New_idem_grandeur() const { return new Grandeur_coordonnee(*this); }

TypeQuelconque::Grandeur& Grandeur_coordonnee::operator=(const TypeQuelconque::Grandeur& a)
{
  // MemeClasse returns the argument as a Grandeur_coordonnee, which gives access to its co. Plain
  // assignment passes true, the numeric operations below pass false.
  co = MemeClasse(a, *this, true, "\n Grandeur_coordonnee::operator = (..").co;
  return *this;
}

void Grandeur_coordonnee::Affectation_numerique(const TypeQuelconque::Grandeur& a)
{
  co = MemeClasse(a, *this, false, "\n Grandeur_coordonnee::Affectation_numerique(..").co;
}

TypeQuelconque::Grandeur& Grandeur_coordonnee::operator+=(const TypeQuelconque::Grandeur& a)
{
  co += MemeClasse(a, *this, false, "\n Grandeur_coordonnee::operator+= (..").co;
  return *this;
}

TypeQuelconque::Grandeur& Grandeur_coordonnee::operator-=(const TypeQuelconque::Grandeur& a)
{
  co -= MemeClasse(a, *this, false, "\n Grandeur_coordonnee::operator-= (..").co;
  return *this;
}

TypeQuelconque::Grandeur& Grandeur_coordonnee::operator*=(double x)
{
  co *= x;
  return *this;
}

TypeQuelconque::Grandeur& Grandeur_coordonnee::operator/=(double x)
{
  co /= x;
  return *this;
}

double Grandeur_coordonnee::GrandeurNumOrdre(int n) const
{
  // A number outside 1 to the dimension gives 0 and does not stop the run: in 2D, number 3 reads
  // as 0.
  return (n >= 1 && n <= co.Dimension()) ? co(n) : 0.;
}

void Grandeur_coordonnee::Change_GrandeurNumOrdre(int n, const double& x)
{
  // Out-of-range numbers are ignored, matching the 0 returned on reading; such a write is
  // therefore lost without any message.
  if (n >= 1 && n <= co.Dimension())
    co(n) = x;
}

void Grandeur_coordonnee::Grandeur_brut(std::ostream& sort, int nbcar) const
{
  // The precision stays set on the caller's stream after the call.
  sort << " " << std::setprecision(nbcar);
  co.Affiche(sort, nbcar);
}

void Grandeur_coordonnee::Change_repere(const Mat_pleine&, const Mat_pleine&)
{
  // Both matrices are ignored: any request for a frame change on this value ends the run.
  std::cout << "\n **** non implante !!! "
            << "\n Grandeur_coordonnee::Change_repere(";
  Sortie(1);
}

// The value text has no keyword and no dimension, unlike the two other texts of this class; it is
// read straight into the co already held.
void Grandeur_coordonnee::Lecture_grandeur(std::istream& ent) { ent >> co; }

void Grandeur_coordonnee::Ecriture_grandeur(std::ostream& sort) const { sort << " " << co << " "; }

void Grandeur_coordonnee::EcriturePourLectureAvecCreation(std::ostream& sort) const
{
  // The dimension sits between keyword and coordinates, where the stream constructor expects it.
  // The text of operator<< lacks it, so the two are not interchangeable.
  sort << " Grandeur_coordonnee= " << co.Dimension() << " " << co << " ";
}

std::ostream& operator<<(std::ostream& sort, const Grandeur_coordonnee& a)
{
  sort << " Grandeur_coordonnee= " << a.co << " ";
  return sort;
}

std::istream& operator>>(std::istream& ent, Grandeur_coordonnee& a)
{
  // The keyword is consumed before co is read; the dimension is not part of this text.
  MotCle(ent, "Grandeur_coordonnee=", "\n operator >> (istream & ent, Grandeur_coordonnee & a)");
  ent >> a.co;
  return ent;
}

// ----------------------------------------------------------------- Grandeur_Vecteur

Grandeur_Vecteur::Grandeur_Vecteur(std::istream& ent) : ve()
{
  MotCle(ent, "Grandeur_Vecteur=", "\n Grandeur_Vecteur::Grandeur_Vecteur(istream & ent)");
  // Starts at -1, a value the test below rejects, so it cannot pass for a size if the stream was
  // already in error and nothing was stored. A size of 0 is accepted.
  int taille = -1;
  ent >> taille;
  if (!ent || taille < 0)
  {
    std::cout << "\n erreur en lecture de la taille: " << taille
              << "\n Grandeur_Vecteur::Grandeur_Vecteur(istream & ent)";
    Sortie(1);
  }
  // The vector text carries its own size and is read before anything is sized; the size
  // given in front must agree with it.
  ent >> ve;
  // Example: 3 in front of a vector text holding 2 components ends the run here.
  if (ve.Taille() != taille)
  {
    std::cout << "\n erreur en lecture, la taille lue " << taille << " est differente de celle du vecteur "
              << ve.Taille() << "\n Grandeur_Vecteur::Grandeur_Vecteur(istream & ent)";
    Sortie(1);
  }
}

Grandeur_Vecteur& Grandeur_Vecteur::operator=(const Grandeur_Vecteur& a)
{
  ve = a.ve;
  return *this;
}

TypeQuelconque::Grandeur* Grandeur_Vecteur::New_idem_grandeur() const { return new Grandeur_Vecteur(*this); }

TypeQuelconque::Grandeur& Grandeur_Vecteur::operator=(const TypeQuelconque::Grandeur& a)
{
  // The whole vector is assigned through its own operator, as in the numeric assignment below;
  // only the flag given to MemeClasse changes.
  ve = MemeClasse(a, *this, true, "\n Grandeur_Vecteur::operator = (..").ve;
  return *this;
}

void Grandeur_Vecteur::Affectation_numerique(const TypeQuelconque::Grandeur& a)
{
  ve = MemeClasse(a, *this, false, "\n Grandeur_Vecteur::Affectation_numerique(..").ve;
}

TypeQuelconque::Grandeur& Grandeur_Vecteur::operator+=(const TypeQuelconque::Grandeur& a)
{
  ve += MemeClasse(a, *this, false, "\n Grandeur_Vecteur::operator+= (..").ve;
  return *this;
}

TypeQuelconque::Grandeur& Grandeur_Vecteur::operator-=(const TypeQuelconque::Grandeur& a)
{
  ve -= MemeClasse(a, *this, false, "\n Grandeur_Vecteur::operator-= (..").ve;
  return *this;
}

TypeQuelconque::Grandeur& Grandeur_Vecteur::operator*=(double x)
{
  ve *= x;
  return *this;
}

TypeQuelconque::Grandeur& Grandeur_Vecteur::operator/=(double x)
{
  ve /= x;
  return *this;
}

// Same convention as for the coordinates: with 4 components, numbers 0 and 5 both give 0.
double Grandeur_Vecteur::GrandeurNumOrdre(int n) const { return (n >= 1 && n <= ve.Taille()) ? ve(n) : 0.; }

void Grandeur_Vecteur::Change_GrandeurNumOrdre(int n, const double& x)
{
  if (n >= 1 && n <= ve.Taille())
    ve(n) = x;
}

void Grandeur_Vecteur::Grandeur_brut(std::ostream& sort, int nbcar) const
{
  // Each component is preceded by a space and has no fixed width; nbcar sets the precision alone.
  // An empty vector prints nothing.
  for (int i = 1; i <= ve.Taille(); ++i)
    sort << " " << std::setprecision(nbcar) << ve(i);
}

void Grandeur_Vecteur::Change_repere(const Mat_pleine&, const Mat_pleine&)
{
  // As for coordinates, a frame change is refused whatever the matrices.
  std::cout << "\n **** non implante !!! "
            << "\n Grandeur_Vecteur::Change_repere(";
  Sortie(1);
}

void Grandeur_Vecteur::Lecture_grandeur(std::istream& ent) { ent >> ve; }

void Grandeur_Vecteur::Ecriture_grandeur(std::ostream& sort) const { sort << " " << ve << " "; }

void Grandeur_Vecteur::EcriturePourLectureAvecCreation(std::ostream& sort) const
{
  // The leading size comes from ve itself, so it agrees with the vector text and passes the
  // comparison made by the stream constructor.
  sort << " Grandeur_Vecteur= " << ve.Taille() << " " << ve << " ";
}

std::ostream& operator<<(std::ostream& sort, const Grandeur_Vecteur& a)
{
  sort << " Grandeur_Vecteur= " << a.ve << " ";
  return sort;
}

std::istream& operator>>(std::istream& ent, Grandeur_Vecteur& a)
{
  MotCle(ent, "Grandeur_Vecteur=", "\n operator >> (istream & ent, Grandeur_Vecteur & a)");
  ent >> a.ve;
  return ent;
}

// ---------------------------------------------------------- Grandeur_Vecteur_Nommer

Grandeur_Vecteur_Nommer::Grandeur_Vecteur_Nommer(std::istream& ent) : fct(nullptr), nom_ref(), ve()
{
  // The text holds the name and the vector but nothing for fct, which therefore stays null after
  // creation from a stream.
  MotCle(ent, "Grandeur_Vecteur_Nommer=", "\n Grandeur_Vecteur_Nommer::Grandeur_Vecteur_Nommer(istream & ent)");
  ent >> nom_ref >> ve;
}

Grandeur_Vecteur_Nommer& Grandeur_Vecteur_Nommer::operator=(const Grandeur_Vecteur_Nommer& a)
{
  // Copies the pointer, so both values then refer to the same target.
  fct = a.fct;
  nom_ref = a.nom_ref;
  ve = a.ve;
  return *this;
}

TypeQuelconque::Grandeur* Grandeur_Vecteur_Nommer::New_idem_grandeur() const
{
  return new Grandeur_Vecteur_Nommer(*this);
}

TypeQuelconque::Grandeur& Grandeur_Vecteur_Nommer::operator=(const TypeQuelconque::Grandeur& a)
{
  // The generic assignment transfers the vector and the name and leaves fct as it is, whereas the
  // same-class operator= above copies all three members.
  const Grandeur_Vecteur_Nommer& b = MemeClasse(a, *this, true, "\n Grandeur_Vecteur_Nommer::operator = (..");
  ve = b.ve;
  nom_ref = b.nom_ref;
  return *this;
}

void Grandeur_Vecteur_Nommer::Affectation_numerique(const TypeQuelconque::Grandeur& a)
{
  // Numeric assignment touches the vector alone: this value keeps its own name and fct.
  ve = MemeClasse(a, *this, false, "\n Grandeur_Vecteur_Nommer::Affectation_numerique(..").ve;
}

TypeQuelconque::Grandeur& Grandeur_Vecteur_Nommer::operator+=(const TypeQuelconque::Grandeur& a)
{
  ve += MemeClasse(a, *this, false, "\n Grandeur_Vecteur_Nommer::operator+= (..").ve;
  return *this;
}

TypeQuelconque::Grandeur& Grandeur_Vecteur_Nommer::operator-=(const TypeQuelconque::Grandeur& a)
{
  ve -= MemeClasse(a, *this, false, "\n Grandeur_Vecteur_Nommer::operator-= (..").ve;
  return *this;
}

TypeQuelconque::Grandeur& Grandeur_Vecteur_Nommer::operator*=(double x)
{
  ve *= x;
  return *this;
}

TypeQuelconque::Grandeur& Grandeur_Vecteur_Nommer::operator/=(double x)
{
  ve /= x;
  return *this;
}

double Grandeur_Vecteur_Nommer::GrandeurNumOrdre(int n) const
{
  return (n >= 1 && n <= ve.Taille()) ? ve(n) : 0.;
}

void Grandeur_Vecteur_Nommer::Grandeur_brut(std::ostream& sort, int nbcar) const
{
  // Here nbcar is both width and precision, so the components come out in padded columns, unlike
  // those of Grandeur_Vecteur.
  for (int i = 1; i <= ve.Taille(); ++i)
    sort << std::setw(nbcar) << std::setprecision(nbcar) << ve(i) << " ";
}

// Name first, then vector, in the order Ecriture_grandeur writes them; fct is not updated to
// follow the new name.
void Grandeur_Vecteur_Nommer::Lecture_grandeur(std::istream& ent) { ent >> nom_ref >> ve; }

void Grandeur_Vecteur_Nommer::Ecriture_grandeur(std::ostream& sort) const { sort << " " << nom_ref << " " << ve; }

void Grandeur_Vecteur_Nommer::EcriturePourLectureAvecCreation(std::ostream& sort) const
{
  // The name goes through VerifieMot before anything is written. The creation text is then simply
  // that of operator<<, which the stream constructor reads back.
  VerifieMot(nom_ref, "\n Grandeur_Vecteur_Nommer::EcriturePourLectureAvecCreation(..");
  sort << *this;
}

std::ostream& operator<<(std::ostream& sort, const Grandeur_Vecteur_Nommer& a)
{
  sort << " Grandeur_Vecteur_Nommer= " << a.nom_ref << " " << a.ve << " ";
  return sort;
}

std::istream& operator>>(std::istream& ent, Grandeur_Vecteur_Nommer& a)
{
  MotCle(ent, "Grandeur_Vecteur_Nommer=", "\n operator >> (istream & ent, Grandeur_Vecteur_Nommer & a)");
  ent >> a.nom_ref >> a.ve;
  return ent;
}

// ------------------------------------------------------------------- Grandeur_BaseH

Grandeur_BaseH::Grandeur_BaseH(std::istream& ent) : ba()
{
  MotCle(ent, "Grandeur_BaseH=", "\n Grandeur_BaseH::Grandeur_BaseH(istream & ent)");
  // The base is read into a local object first, so ba is assigned only once the extraction has
  // returned.
  BaseH lue;
  ent >> lue;
  ba = lue;
}

Grandeur_BaseH& Grandeur_BaseH::operator=(const Grandeur_BaseH& a)
{
  ba = a.ba;
  return *this;
}

Grandeur_BaseH& Grandeur_BaseH::operator=(const BaseH& b)
{
  ba = b;
  return *this;
}

// Works vector by vector, and the count comes from this base: the argument must have at least as
// many vectors, as nothing here compares the two. Meme_place_coordonnee is called once, after the
// last vector has changed.
Grandeur_BaseH& Grandeur_BaseH::operator+=(const Grandeur_BaseH& a)
{
  for (int i = 1; i <= ba.NbVecteur(); ++i)
    ba.CoordoH(i) += a.ba(i);
  ba.Meme_place_coordonnee();
  return *this;
}

Grandeur_BaseH& Grandeur_BaseH::operator-=(const Grandeur_BaseH& a)
{
  for (int i = 1; i <= ba.NbVecteur(); ++i)
    ba.CoordoH(i) -= a.ba(i);
  ba.Meme_place_coordonnee();
  return *this;
}

TypeQuelconque::Grandeur* Grandeur_BaseH::New_idem_grandeur() const { return new Grandeur_BaseH(*this); }

TypeQuelconque::Grandeur& Grandeur_BaseH::operator=(const TypeQuelconque::Grandeur& a)
{
  ba = MemeClasse(a, *this, true, "\n Grandeur_BaseH::operator = (..").ba;
  return *this;
}

void Grandeur_BaseH::Affectation_numerique(const TypeQuelconque::Grandeur& a)
{
  // Unlike operator=, which assigns the whole base, this copies into the existing vectors and
  // keeps their number. With 2 vectors here and 3 in the argument, the third is ignored.
  const Grandeur_BaseH& b = MemeClasse(a, *this, false, "\n Grandeur_BaseH::Affectation_numerique(..");
  for (int i = 1; i <= ba.NbVecteur(); ++i)
    ba.CoordoH(i) = b.ba(i);
  ba.Meme_place_coordonnee();
}

TypeQuelconque::Grandeur& Grandeur_BaseH::operator+=(const TypeQuelconque::Grandeur& a)
{
  // MemeClasse yields a Grandeur_BaseH, so overload resolution picks the same-class operator
  // above. With an argument of the base type this line would call itself without end.
  return *this += MemeClasse(a, *this, false, "\n Grandeur_BaseH::operator+= (..");
}

TypeQuelconque::Grandeur& Grandeur_BaseH::operator-=(const TypeQuelconque::Grandeur& a)
{
  return *this -= MemeClasse(a, *this, false, "\n Grandeur_BaseH::operator-= (..");
}

TypeQuelconque::Grandeur& Grandeur_BaseH::operator*=(double x)
{
  for (int i = 1; i <= ba.NbVecteur(); ++i)
    ba.CoordoH(i) *= x;
  return *this;
}

TypeQuelconque::Grandeur& Grandeur_BaseH::operator/=(double x)
{
  for (int i = 1; i <= ba.NbVecteur(); ++i)
    ba.CoordoH(i) /= x;
  return *this;
}

// Numbers run through all components of vector 1, then vector 2, and so on. In dimension 3, number
// 5 gives vector (5 - 1) / 3 + 1 = 2 and component (5 - 1) % 3 + 1 = 2. Unlike the vector classes
// above, a number out of range ends the run.
void Grandeur_BaseH::Decode(int n, int& iv, int& ic, const char* ou) const
{
  const int d = ba.Dimension();
  const int nmax = ba.NbVecteur() * d;
  // Also protects the divisions below: with dimension 0, nmax is 0 and no n gets through.
  if (n < 1 || n > nmax)
  {
    std::cout << "\n erreur d'acces a la grandeur de numero d'ordre " << n
              << " seules sont accessibles les grandeurs de numeros entre 1 et " << nmax << ou;
    Sortie(1);
  }
  iv = (n - 1) / d + 1;
  ic = (n - 1) % d + 1;
}

double Grandeur_BaseH::GrandeurNumOrdre(int n) const
{
  int iv = 0, ic = 0;
  Decode(n, iv, ic, "\n Grandeur_BaseH::GrandeurNumOrdre(int num)");
  return ba(iv)(ic);
}

void Grandeur_BaseH::Change_GrandeurNumOrdre(int n, const double& x)
{
  int iv = 0, ic = 0;
  Decode(n, iv, ic, "\n Grandeur_BaseH::Change_GrandeurNumOrdre(...");
  // Writing goes through CoordoH, while reading uses ba(iv); both share the numbering of Decode.
  ba.CoordoH(iv)(ic) = x;
}

void Grandeur_BaseH::Grandeur_brut(std::ostream& sort, int nbcar) const
{
  for (int i = 1; i <= ba.NbVecteur(); ++i)
    ba(i).Affiche(sort, nbcar);
}

// The vectors are contravariant, so gamma alone is used and the first matrix has no name.
void Grandeur_BaseH::Change_repere(const Mat_pleine&, const Mat_pleine& gamma)
{
  for (int i = 1; i <= ba.NbVecteur(); ++i)
  {
    CoordonneeH& v = ba.CoordoH(i);
    // v is both source and destination, so ChBase has to accept the same object in the two places.
    MathUtil2::ChBase(v, gamma, v);
  }
  ba.Meme_place_coordonnee();
}

void Grandeur_BaseH::InitParDefaut()
{
  // Resets vector by vector, which keeps the number of vectors in the base.
  for (int i = 1; i <= ba.NbVecteur(); ++i)
    ba.CoordoH(i).Zero();
}

// The value, keyword and creation texts are one and the same here, keyword included, so a change
// to operator<< affects all three and must be matched in operator>> and in the stream constructor.
void Grandeur_BaseH::Lecture_grandeur(std::istream& ent) { ent >> *this; }

void Grandeur_BaseH::Ecriture_grandeur(std::ostream& sort) const { sort << *this; }

void Grandeur_BaseH::EcriturePourLectureAvecCreation(std::ostream& sort) const { sort << *this; }

std::ostream& operator<<(std::ostream& sort, const Grandeur_BaseH& a)
{
  // Precision is applied before any value of the base is written, and its result is the stream the
  // rest goes to.
  Precision(sort) << " Grandeur_BaseH= " << a.ba << " ";
  return sort;
}

std::istream& operator>>(std::istream& ent, Grandeur_BaseH& a)
{
  MotCle(ent, "Grandeur_BaseH=", "\n operator >> (istream & ent, Grandeur_BaseH & a)");
  ent >> a.ba;
  return ent;
}
