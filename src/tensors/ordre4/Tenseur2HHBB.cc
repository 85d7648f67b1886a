#include "tensors/ordre4/Tenseur2HHBB.h"

#include <iostream>

#include "frame/ConstMath.h"
#include "frame/Util_chaines.h"
#include "tensors/ordre2/ChangementIndex.h"
#include "tensors/ordre2/Tenseur2BB.h"
#include "tensors/ordre4/Tenseur2BBHH.h"
#include "tensors/ordre2/Tenseur2HH.h"
#include "tensors/ordre4/TenseurQ2Outils.h"

using namespace TenseurQOutils;
using namespace TenseurQ2Outils;

namespace {
bool Code22HHBB(int code) { return code == 22 || code == -22; }
const char* const NomConversion2HHBB = "Tenseur2HHBB::Tenseur2HHBB(const TenseurHHBB & B)";
}  // namespace

Tenseur2HHBB::Tenseur2HHBB() : bloc(NouveauBloc(listdouble9()))
{
  dimension = 22;
  t = bloc->val;
}

Tenseur2HHBB::Tenseur2HHBB(double val) : Tenseur2HHBB()
{
  for (int k = 0; k < 9; ++k) t[k] = val;
}

Tenseur2HHBB::Tenseur2HHBB(const TenseurHH& a, const TenseurBB& b) : TenseurHHBB()
{
  dimension = 22;
  const char* fin = "Tenseur2HHBB::Tenseur2HHBB(bool normal, const TenseurHH & aHH, const TenseurBB & bBB);";
  if (!Dim2(a.Dimension()))
    Message(2, std::string("produit tensoriel a partir d'un premier tenseur non symétriques \n") + fin);
  if (!Dim2(b.Dimension()))
    Message(2, std::string("produit tensoriel a partir d'un second tenseur non symétriques \n") + fin);
  bloc = NouveauBloc(listdouble9());
  t = bloc->val;
  Produit9(KindProduit::normal, a, b, t);
}

Tenseur2HHBB::Tenseur2HHBB(const TenseurHHBB& B) : TenseurHHBB()
{
  dimension = 22;
  const int code = AbsCode(B.Dimension());
  // Every HHBB tensor of the system answers the indices 1..2 except the 1D ones.
  const bool unidim = code == 11;
  const bool lisible = code == 20 || code == 22 || code == 30 || code == 33;
  // A 1D source has no index 2: reading its second component (1,1,2,1) stops the run in
  // its own accessor, before a block is taken.
  if (unidim) static_cast<void>(B(1, 1, 2, 1));
  if (!unidim && !lisible) Message(2, NomConversion2HHBB);
  bloc = NouveauBloc(listdouble9());
  t = bloc->val;
  if (code == 22) {
    for (int k = 0; k < 9; ++k) t[k] = B.t[k];
    return;
  }
  const double m = B.MaxiComposante();
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= i; ++j)
      for (int k = 1; k <= 2; ++k)
        for (int l = 1; l <= k; ++l) {
          const double v = B(i, j, k, l);
          const double vji = B(j, i, k, l), vlk = B(i, j, l, k);
          if (NonSymetriqueQ(v, vji, vlk, m)) AvertitNonSymetrique("HHBB", i, j, k, l, v, vji, vlk, NomConversion2HHBB, -1000);
          Change(i, j, k, l, v);
        }
}

Tenseur2HHBB::Tenseur2HHBB(const Tenseur2HHBB& B) : TenseurHHBB(), bloc(NouveauBloc(listdouble9()))
{
  dimension = B.dimension;
  t = bloc->val;
  for (int k = 0; k < 9; ++k) t[k] = B.t[k];
}

Tenseur2HHBB::~Tenseur2HHBB() { RendBloc(listdouble9(), bloc); }

Tenseur2HHBB& Tenseur2HHBB::operator=(const Tenseur2HHBB& B)
{
  this->operator=(static_cast<const TenseurHHBB&>(B));
  return *this;
}

void Tenseur2HHBB::Inita(double val)
{
  for (int k = 0; k < 9; ++k) t[k] = val;
}

TenseurHHBB& Tenseur2HHBB::operator+(const TenseurHHBB& B) const
{
  if (!Code22HHBB(B.Dimension())) Message(2, "Tenseur2HHBB::operator + ( etc..");
  Tenseur2HHBB* res = new Tenseur2HHBB;
  LesMaillonsHHBB::NouveauMaillon(res);
  for (int k = 0; k < 9; ++k) res->t[k] = t[k] + B.t[k];
  return *res;
}

void Tenseur2HHBB::operator+=(const TenseurHHBB& B)
{
  if (!Code22HHBB(B.Dimension())) Message(2, "Tenseur2HHBB::operator += ( etc..");
  for (int k = 0; k < 9; ++k) t[k] += B.t[k];
  LesMaillonsHHBB::Libere();
}

TenseurHHBB& Tenseur2HHBB::operator-() const
{
  Tenseur2HHBB* res = new Tenseur2HHBB;
  LesMaillonsHHBB::NouveauMaillon(res);
  for (int k = 0; k < 9; ++k) res->t[k] = -t[k];
  return *res;
}

TenseurHHBB& Tenseur2HHBB::operator-(const TenseurHHBB& B) const
{
  if (!Code22HHBB(B.Dimension())) Message(2, "Tenseur2HHBB::operator - ( etc..");
  Tenseur2HHBB* res = new Tenseur2HHBB;
  LesMaillonsHHBB::NouveauMaillon(res);
  for (int k = 0; k < 9; ++k) res->t[k] = t[k] - B.t[k];
  return *res;
}

void Tenseur2HHBB::operator-=(const TenseurHHBB& B)
{
  if (!Code22HHBB(B.Dimension())) Message(2, "Tenseur2HHBB::operator -= ( etc..");
  for (int k = 0; k < 9; ++k) t[k] -= B.t[k];
  LesMaillonsHHBB::Libere();
}

TenseurHHBB& Tenseur2HHBB::operator=(const TenseurHHBB& B)
{
  if (!Code22HHBB(B.Dimension())) Message(2, "Tenseur2HHBB::operator = ( etc..");
  if (&B != this)
    for (int k = 0; k < 9; ++k) t[k] = B.t[k];
  LesMaillonsHHBB::Libere();
  return *this;
}

TenseurHHBB& Tenseur2HHBB::operator*(const double& r) const
{
  Tenseur2HHBB* res = new Tenseur2HHBB;
  LesMaillonsHHBB::NouveauMaillon(res);
  for (int k = 0; k < 9; ++k) res->t[k] = t[k] * r;
  return *res;
}

void Tenseur2HHBB::operator*=(const double& r)
{
  for (int k = 0; k < 9; ++k) t[k] *= r;
}

TenseurHHBB& Tenseur2HHBB::operator/(const double& r) const
{
  Tenseur2HHBB* res = new Tenseur2HHBB;
  LesMaillonsHHBB::NouveauMaillon(res);
  if ((r < 0. ? -r : r) < ConstMath::trespetit)
    DiviseurTropPetit(r, "\n Tenseur2HHBB::operator / ( const double & b) ");
  for (int k = 0; k < 9; ++k) res->t[k] = t[k] / r;
  return *res;
}

void Tenseur2HHBB::operator/=(const double& r)
{
  if ((r < 0. ? -r : r) < ConstMath::trespetit)
    DiviseurTropPetit(r, "\n Tenseur2HHBB::operator /= ( const double & b) ");
  for (int k = 0; k < 9; ++k) t[k] /= r;
}

TenseurHH& Tenseur2HHBB::operator&&(const TenseurHH& b) const
{
  if (!Dim2(b.Dimension())) Message(2, "Tenseur2HHBB::operator && ( const TenseurHH & aHH)");
  Tenseur2HH* res = new Tenseur2HH;
  LesMaillonsHH::NouveauMaillon(res);
  double r[3];
  Contraction9(t, b, r);
  for (int I = 0; I < 3; ++I) res->Coor(ii3[I], jj3[I]) = r[I];
  return *res;
}

TenseurBBHH& Tenseur2HHBB::Transpose1et2avec3et4() const
{
  Tenseur2BBHH* res = new Tenseur2BBHH;
  LesMaillonsBBHH::NouveauMaillon(res);
  Transpose(t, res->t, 3);
  return *res;
}

void Tenseur2HHBB::Affectation_trans_dimension(const TenseurHHBB& B, bool plusZero)
{
  const int code = AbsCode(B.Dimension());
  switch (code) {
    case 22: case 33:
      for (int I = 0; I < 3; ++I)
        for (int J = 0; J < 3; ++J) t[3 * I + J] = B(ii3[I], jj3[I], ii3[J], jj3[J]);
      break;
    case 11:
      if (plusZero) Inita(0.);
      t[0] = B(1, 1, 1, 1);
      break;
    default:
      Message(2, TexteTransDimension(code, "Tenseur2HHBB"));
  }
}

int Tenseur2HHBB::operator==(const TenseurHHBB& B) const
{
  if (!Code22HHBB(B.Dimension())) Message(2, "Tenseur2HHBB::operator == ( etc..");
  return Egaux(t, B.t, 9);
}

void Tenseur2HHBB::Change(int i, int j, int k, int l, const double& val)
{
  const ChangementIndex& c = cdex2HHBB();
  t[3 * (c.odVect(i, j) - 1) + c.odVect(k, l) - 1] = val;
}

void Tenseur2HHBB::ChangePlus(int i, int j, int k, int l, const double& val)
{
  const ChangementIndex& c = cdex2HHBB();
  t[3 * (c.odVect(i, j) - 1) + c.odVect(k, l) - 1] += val;
}

double Tenseur2HHBB::operator()(int i, int j, int k, int l) const
{
  const ChangementIndex& c = cdex2HHBB();
  return t[3 * (c.odVect(i, j) - 1) + c.odVect(k, l) - 1];
}

double Tenseur2HHBB::MaxiComposante() const { return MaxiAbsQ(t, 9); }

std::istream& Tenseur2HHBB::Lecture(std::istream& entree)
{
  LitEnteteQ(entree, "Tenseur2HHBB");
  for (int k = 0; k < 9; ++k) entree >> t[k];
  return entree;
}

std::ostream& Tenseur2HHBB::Ecriture(std::ostream& sort) const
{
  EcritQ(sort, "Tenseur2HHBB", t, 9);
  return sort;
}

TenseurBB& Tenseur2HHBB::Prod_gauche(const TenseurBB& b) const
{
  if (!Dim2(b.Dimension())) Message(2, "Tenseur2HHBB::Prod_gauche( const TenseurBB & F)");
  Tenseur2BB* res = new Tenseur2BB;
  LesMaillonsBB::NouveauMaillon(res);
  double r[3];
  ProdGauche9(t, b, r);
  for (int J = 0; J < 3; ++J) res->Coor(ii3[J], jj3[J]) = r[J];
  return *res;
}

TenseurHHBB& Tenseur2HHBB::Prod_tensoriel(const TenseurHH& a, const TenseurBB& b)
{
  const char* nom = "Tenseur2HHBB::Prod_tensoriel(const TenseurHH & aHH, const TenseurBB & bBB)";
  Tenseur2HHBB* res = new Tenseur2HHBB;
  LesMaillonsHHBB::NouveauMaillon(res);
  if (!Dim2(a.Dimension())) TenseurQ2Outils::ProduitNonSymetrique(true, nom, true, 2);
  if (!Dim2(b.Dimension())) TenseurQ2Outils::ProduitNonSymetrique(false, nom, true, 2);
  Produit9(KindProduit::normal, a, b, res->t);
  return *res;
}

void Tenseur2HHBB::Affiche_bidim(std::ostream& sort) const { AfficheTable(sort, t, 3); }

const ChangementIndex& Tenseur2HHBB::cdex2HHBB()
{
  static const ChangementIndex* c = new ChangementIndex(3, 2, ii3, jj3);
  return *c;
}

std::ostream& operator<<(std::ostream& sort, const Tenseur2HHBB& A) { return A.Ecriture(sort); }

std::istream& operator>>(std::istream& entree, Tenseur2HHBB& A)
{
  if (!Code22HHBB(A.Dimension())) A.Message(2, "operator >> (istream & entree, Tenseur2HHBB & A)");
  return A.Lecture(entree);
}
