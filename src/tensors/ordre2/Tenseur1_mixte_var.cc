/*
 * Holds the shared bodies of the one-dimensional mixed tensors, written once as a template and
 * instantiated at the end for the BH and HB variants. The parameter Var supplies what differs
 * between them: the tensor and vector types, the names used in messages and the lists that record
 * results. The value is a single double in a pooled block, reached through t. Operators returning
 * a tensor allocate it, record it in the list matching its type and return a reference, and
 * assignment releases the list of the variant's own type after copying.
 */
#include "tensors/ordre2/Tenseur1_mixte_var.h"

#include <iomanip>
#include <iostream>

#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "Resolin/Mat_pleine.h"
#include "geometry/Coordonnee.h"
#include "geometry/CoordonneeB.h"
#include "geometry/ErrInverseSinguliere.h"
#include "geometry/CoordonneeH.h"
#include "geometry/Sqr.h"
#include "tensors/ordre2/Tenseur1BB.h"
#include "tensors/ordre2/Tenseur1BH.h"
#include "tensors/ordre2/Tenseur1HB.h"
#include "tensors/ordre2/Tenseur1HH.h"
#include "tensors/ordre2/TenseurOutils.h"

using namespace TenseurOutils;

// Any pair but (1,1) stops the run.
template <class Var>
inline void Tenseur1_mixte_var<Var>::Indice(int i, int j)
{
  // Numbering starts at 1, so (0,0) is rejected as well as (2,1); Var::nom tells the reader which
  // variant was addressed.
  if (i != 1 || j != 1) {
    std::cout << "\nErreur : composante " << i << "," << j << " inexistante !\n"
              << Var::nom << "::OPERATOR() (int,int ) \n";
    Sortie(1);
  }
}

// The default constructor runs first and provides the storage that t[0] is written to.
template <class Var>
Tenseur1_mixte_var<Var>::Tenseur1_mixte_var(double x) : Tenseur1_mixte_var() { t[0] = x; }

template <class Var>
Tenseur1_mixte_var<Var>::Tenseur1_mixte_var(const TV& B) : TV()
{
  dimension = 1;
  // Checked before the block is taken, so that a stop leaves the pool as it was.
  if (B.Dimension() != 1) Message(1, Var::message_construction);
  bloc = NouveauBloc(listdouble1());
  t = bloc->val;
  t[0] = B.t[0];
}

// A template or base-class constructor never replaces the copy constructor, and the generated one
// would make two tensors share one block. No dimension test is needed, as B is of this same class.
template <class Var>
Tenseur1_mixte_var<Var>::Tenseur1_mixte_var(const Tenseur1_mixte_var& B) : Tenseur1_mixte_var()
{
  t[0] = B.t[0];
}

// The cast selects the overload taking TV; without it the call would come back to this function
// and recurse without end.
template <class Var>
Tenseur1_mixte_var<Var>& Tenseur1_mixte_var<Var>::operator=(const Tenseur1_mixte_var& B)
{
  operator=(static_cast<const TV&>(B));
  return *this;
}

template <class Var>
void Tenseur1_mixte_var<Var>::Inita(double x) { t[0] = x; }

// Recording the result straight after its creation means that the list answers for it from then
// on. Components 2 and 3 give 5, and neither operand changes.
template <class Var>
typename Var::Tenseur& Tenseur1_mixte_var<Var>::operator+(const TV& B) const
{
  if (B.Dimension() != 1) Message(1, Nom("::operator + ( etc.."));
  Soi* res = new Soi;
  Var::Maillons::NouveauMaillon(res);
  res->t[0] = t[0] + B.t[0];
  return *res;
}

template <class Var>
void Tenseur1_mixte_var<Var>::operator+=(const TV& B)
{
  if (B.Dimension() != 1) Message(1, Nom("::operator += ( etc.."));
  t[0] += B.t[0];
}

template <class Var>
typename Var::Tenseur& Tenseur1_mixte_var<Var>::operator-(const TV& B) const
{
  if (B.Dimension() != 1) Message(1, Nom("::operator - ( etc.."));
  Soi* res = new Soi;
  Var::Maillons::NouveauMaillon(res);
  res->t[0] = t[0] - B.t[0];
  return *res;
}

template <class Var>
typename Var::Tenseur& Tenseur1_mixte_var<Var>::operator-() const
{
  Soi* res = new Soi;
  Var::Maillons::NouveauMaillon(res);
  res->t[0] = -t[0];
  return *res;
}

// Works in place and records nothing, so it suits repeated updates; B may be this very tensor,
// which then becomes 0 for a finite value.
template <class Var>
void Tenseur1_mixte_var<Var>::operator-=(const TV& B)
{
  if (B.Dimension() != 1) Message(1, Nom("::operator -= ( etc.."));
  t[0] -= B.t[0];
}

template <class Var>
typename Var::Tenseur& Tenseur1_mixte_var<Var>::operator=(const TV& B)
{
  if (B.Dimension() != 1) Message(1, Nom("::operator = ( etc.."));
  t[0] = B.t[0];
  // Comes after the copy because B is often a recorded result of the expression just evaluated.
  // Only this variant's list is released.
  Var::Maillons::Libere();
  return *this;
}

template <class Var>
typename Var::Tenseur& Tenseur1_mixte_var<Var>::operator*(const double& x) const
{
  Soi* res = new Soi;
  Var::Maillons::NouveauMaillon(res);
  res->t[0] = t[0] * x;
  return *res;
}

template <class Var>
void Tenseur1_mixte_var<Var>::operator*=(const double& x) { t[0] *= x; }

// A zero divisor is not intercepted: IEEE arithmetic yields an infinity, or NaN for 0 / 0.
template <class Var>
typename Var::Tenseur& Tenseur1_mixte_var<Var>::operator/(const double& x) const
{
  Soi* res = new Soi;
  Var::Maillons::NouveauMaillon(res);
  res->t[0] = t[0] / x;
  return *res;
}

template <class Var>
void Tenseur1_mixte_var<Var>::operator/=(const double& x) { t[0] /= x; }

// The product with a non-mixed tensor has the type of that tensor, so it is created as Var::Pur1
// and recorded in Maillons_pur, not in Maillons.
template <class Var>
typename Var::Pur& Tenseur1_mixte_var<Var>::operator*(const typename Var::Pur& B) const
{
  if (B.Dimension() != 1) Message(1, Nom("::operator * ( etc.."));
  auto* res = new typename Var::Pur1;
  Var::Maillons_pur::NouveauMaillon(res);
  res->t[0] = t[0] * B.t[0];
  return *res;
}

// The result is an ordinary value of the same vector type as v, outside the lists.
template <class Var>
typename Var::Coord Tenseur1_mixte_var<Var>::operator*(const typename Var::Coord& v) const
{
  if (v.Dimension() != 1) ErreurVecteur(Var::nom);
  typename Var::Coord r(1);
  r(1) = t[0] * v(1);
  return r;
}

// The two vectors have opposite variance, Coord and Coord_duale, in the order of the tensor's
// indices; 2 and 3 give 6.
template <class Var>
typename Var::Tenseur& Tenseur1_mixte_var<Var>::Prod_tensoriel(const typename Var::Coord& a,
                                                               const typename Var::Coord_duale& b)
{
  Soi* res = new Soi(a(1) * b(1));
  Var::Maillons::NouveauMaillon(res);
  return *res;
}

template <class Var>
typename Var::Tenseur& Tenseur1_mixte_var<Var>::operator*(const TV& B) const
{
  if (B.Dimension() != 1) Message(1, Nom("::operator * ( etc.."));
  Soi* res = new Soi;
  Var::Maillons::NouveauMaillon(res);
  res->t[0] = t[0] * B.t[0];
  return *res;
}

template <class Var>
double Tenseur1_mixte_var<Var>::operator&&(const TV& B) const
{
  if (B.Dimension() != 1) Message(1, Nom("::operator && ( etc.."));
  return t[0] * B.t[0];
}

// No tolerance is applied, so two results that differ in the last bit are unequal.
template <class Var>
bool Tenseur1_mixte_var<Var>::operator==(const TV& B) const
{
  if (B.Dimension() != 1) Message(1, Nom("::operator == ( etc.."));
  return t[0] == B.t[0];
}

template <class Var>
bool Tenseur1_mixte_var<Var>::operator!=(const TV& B) const
{
  if (B.Dimension() != 1) Message(1, Nom("::operator != ( etc.."));
  return !(t[0] == B.t[0]);
}

template <class Var>
typename Var::Tenseur& Tenseur1_mixte_var<Var>::Inverse() const
{
  Soi* res = new Soi;
  Var::Maillons::NouveauMaillon(res);
  // A component judged null prints the message and then throws, so the division is not reached.
  // The result was recorded before this test, so the list still holds it when the exception leaves
  // the function.
  if (DeterminantNul(t[0], Dabs(t[0]), 1)) {
    std::cout << "\nErreur : la coordonnee du tenseur est nulle !\n"
              << Var::nom << "::Inverse() \n";
    throw ErrInverseSinguliere();
  }
  res->t[0] = 1. / t[0];
  return *res;
}

template <class Var>
double Tenseur1_mixte_var<Var>::Trace() const { return t[0]; }
// Trace of the square, and III below is that of the cube: a component of -2 gives 4 and -8, while
// Trace and Det give -2.
template <class Var>
double Tenseur1_mixte_var<Var>::II() const { return t[0] * t[0]; }
template <class Var>
double Tenseur1_mixte_var<Var>::III() const { return t[0] * t[0] * t[0]; }
template <class Var>
double Tenseur1_mixte_var<Var>::Det() const { return t[0]; }

template <class Var>
Coordonnee Tenseur1_mixte_var<Var>::ValPropre(int& cas) const
{
  Coordonnee ret(1);
  ret(1) = t[0];
  cas = 1;
  return ret;
}

// Sets the eigenvector in mat and leaves the eigenvalue and cas to the overload above. The matrix
// must already be 1 by 1, since it is not resized.
template <class Var>
Coordonnee Tenseur1_mixte_var<Var>::ValPropre(int& cas, Mat_pleine& mat) const
{
  if (mat.Nb_ligne() != 1 || mat.Nb_colonne() != 1) {
    std::cout << "\nErreur : la matrice en parametre doit etre de dimension " << 1 << " !\n"
              << Var::nom << "::ValPropre( Mat_pleine& mat)  \n";
    Sortie(1);
  }
  mat(1, 1) = 1.;
  return ValPropre(cas);
}

template <class Var>
void Tenseur1_mixte_var<Var>::VecteursPropres(const Coordonnee&, int& cas, Tableau<Coordonnee>& V) const
{
  // Resized here, so the caller may pass a table of another size; its single vector has dimension
  // 1 and component 1.
  V.Change_taille(1, Coordonnee(1));
  V(1)(1) = 1.;
  cas = 1;
}

// Meant for a B of another dimension, hence no test: only its first stored component is kept. No
// list is released, and the bool is unused.
template <class Var>
void Tenseur1_mixte_var<Var>::Affectation_trans_dimension(const TV& B, bool) { t[0] = B.t[0]; }

// The transpose has the other mixed type, so it is recorded in that type's list; the component
// itself is copied unchanged.
template <class Var>
typename Var::Transpose& Tenseur1_mixte_var<Var>::Transpose() const
{
  auto* res = new typename Var::Soi_transpose(t[0]);
  Var::Maillons_transpose::NouveauMaillon(res);
  return *res;
}

template <class Var>
void Tenseur1_mixte_var<Var>::PermuteHautBas() {}

template <class Var>
double Tenseur1_mixte_var<Var>::MaxiComposante() const { return Dabs(t[0]); }

// The reference points into the pooled block, so writing through it changes the tensor, and it
// must not outlive it. operator() makes the same index check but returns a copy.
template <class Var>
double& Tenseur1_mixte_var<Var>::Coor(int i, int j)
{
  Indice(i, j);
  return t[0];
}

template <class Var>
double Tenseur1_mixte_var<Var>::operator()(int i, int j) const
{
  Indice(i, j);
  return t[0];
}

// Consumes the heading first and then exactly one component, in the order Ecriture writes them.
template <class Var>
void Tenseur1_mixte_var<Var>::Lecture(std::istream& entree)
{
  LitEntete(entree, Var::nom);
  LitComposantes(entree, t, 1, Var::nom);
}

// The final space keeps the number apart from the next item written. setprecision persists on the
// stream after the return.
template <class Var>
void Tenseur1_mixte_var<Var>::Ecriture(std::ostream& sort) const
{
  sort << Var::entete << std::setprecision(ParaGlob::NbdigdoCA()) << t[0] << " ";
}


// These two lines generate the code of the bodies above for other source files to link with, so
// they must come after the definitions; another variant would need its own line.
template class Tenseur1_mixte_var<Tenseur1_mixte_var_BH>;
template class Tenseur1_mixte_var<Tenseur1_mixte_var_HB>;

std::ostream& operator<<(std::ostream& sort, const Tenseur1BH& A)
{
  A.Ecriture(sort);
  return sort;
}

std::ostream& operator<<(std::ostream& sort, const Tenseur1HB& A)
{
  A.Ecriture(sort);
  return sort;
}

std::istream& operator>>(std::istream& entree, Tenseur1BH& A)
{
  // Tests the dimension before any input is consumed, so a refusal leaves the stream where it was.
  if (A.Dimension() != 1) A.Message(1, "operator >> (istream & entree, Tenseur1BH & A)");
  A.Lecture(entree);
  return entree;
}

std::istream& operator>>(std::istream& entree, Tenseur1HB& A)
{
  if (A.Dimension() != 1) A.Message(1, "operator >> (istream & entree, Tenseur1HB & A)");
  A.Lecture(entree);
  return entree;
}
