#include "tensors/ordre4/Tenseur2BBBB.h"

#include <iostream>

#include "frame/ConstMath.h"
#include "frame/Util_chaines.h"
#include "geometry/BaseB.h"
#include "geometry/BaseH.h"
#include "tensors/ordre2/ChangementIndex.h"
#include "tensors/ordre4/Tenseur2HHBB.h"
#include "tensors/ordre2/Tenseur2BB.h"
#include "tensors/ordre4/Tenseur2BBHH.h"
#include "tensors/ordre4/Tenseur2HHHH.h"
#include "tensors/ordre4/TenseurQ2Outils.h"
#include "tensors/ordre4/TenseurQChangeBase.h"

using namespace TenseurQOutils;
using namespace TenseurQ2Outils;

namespace {
bool Code22(int code) { return code == 22 || code == -22; }
const char* const NomConversion = "Tenseur2BBBB::Tenseur2BBBB(const TenseurBBBB & B)";
}  // namespace

Tenseur2BBBB::Tenseur2BBBB() : bloc(NouveauBloc(listdouble9()))
{
  dimension = 22;
  t = bloc->val;
}

Tenseur2BBBB::Tenseur2BBBB(double val) : Tenseur2BBBB()
{
  for (int k = 0; k < 9; ++k) t[k] = val;
}

Tenseur2BBBB::Tenseur2BBBB(bool normal, const TenseurBB& a, const TenseurBB& b) : TenseurBBBB()
{
  dimension = 22;
  const char* fin = "Tenseur2BBBB::Tenseur2BBBB(bool normal, const TenseurBB & aBB, const TenseurBB & bBB);";
  if (!Dim2(a.Dimension()))
    Message(2, std::string("produit tensoriel a partir d'un premier tenseur non symetriques \n") + fin);
  if (!Dim2(b.Dimension()))
    Message(2, std::string("produit tensoriel a partir d'un second tenseur non symétriques \n") + fin);
  bloc = NouveauBloc(listdouble9());
  t = bloc->val;
  Produit9(normal ? KindProduit::normal : KindProduit::barre, a, b, t);
}

Tenseur2BBBB::Tenseur2BBBB(const TenseurBBBB& B) : TenseurBBBB()
{
  dimension = 22;
  const int code = AbsCode(B.Dimension());
  // Every tensor of the system answers the indices 1..2 except the 1D ones.
  const bool unidim = code == 11 || code == 106;
  const bool lisible = code == 20 || code == 22 || code == 30 || code == 33 || code == 206 || code == 306;
  // A 1D source has no index 2: reading its second component (1,1,2,1) stops the run in
  // its own accessor, before a block is taken.
  if (unidim) static_cast<void>(B(1, 1, 2, 1));
  if (!unidim && !lisible) Message(2, NomConversion);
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
          if (NonSymetriqueQ(v, vji, vlk, m)) AvertitNonSymetrique("BBBB", i, j, k, l, v, vji, vlk, NomConversion, 1);
          Change(i, j, k, l, v);
        }
}

Tenseur2BBBB::Tenseur2BBBB(const Tenseur2BBBB& B) : TenseurBBBB(), bloc(NouveauBloc(listdouble9()))
{
  dimension = B.dimension;
  t = bloc->val;
  for (int k = 0; k < 9; ++k) t[k] = B.t[k];
}

Tenseur2BBBB::~Tenseur2BBBB() { RendBloc(listdouble9(), bloc); }

Tenseur2BBBB& Tenseur2BBBB::operator=(const Tenseur2BBBB& B)
{
  this->operator=(static_cast<const TenseurBBBB&>(B));
  return *this;
}

void Tenseur2BBBB::Inita(double val)
{
  for (int k = 0; k < 9; ++k) t[k] = val;
}

TenseurBBBB& Tenseur2BBBB::operator+(const TenseurBBBB& B) const
{
  if (!Code22(B.Dimension())) Message(2, "Tenseur2BBBB::operator + ( etc..");
  Tenseur2BBBB* res = new Tenseur2BBBB;
  LesMaillonsBBBB::NouveauMaillon(res);
  for (int k = 0; k < 9; ++k) res->t[k] = t[k] + B.t[k];
  return *res;
}

void Tenseur2BBBB::operator+=(const TenseurBBBB& B)
{
  if (!Code22(B.Dimension())) Message(2, "Tenseur2BBBB::operator += ( etc..");
  for (int k = 0; k < 9; ++k) t[k] += B.t[k];
  LesMaillonsBBBB::Libere();
}

TenseurBBBB& Tenseur2BBBB::operator-() const
{
  Tenseur2BBBB* res = new Tenseur2BBBB;
  LesMaillonsBBBB::NouveauMaillon(res);
  for (int k = 0; k < 9; ++k) res->t[k] = -t[k];
  return *res;
}

TenseurBBBB& Tenseur2BBBB::operator-(const TenseurBBBB& B) const
{
  if (!Code22(B.Dimension())) Message(2, "Tenseur2BBBB::operator - ( etc..");
  Tenseur2BBBB* res = new Tenseur2BBBB;
  LesMaillonsBBBB::NouveauMaillon(res);
  for (int k = 0; k < 9; ++k) res->t[k] = t[k] - B.t[k];
  return *res;
}

void Tenseur2BBBB::operator-=(const TenseurBBBB& B)
{
  if (!Code22(B.Dimension())) Message(2, "Tenseur2BBBB::operator -= ( etc..");
  for (int k = 0; k < 9; ++k) t[k] -= B.t[k];
  LesMaillonsBBBB::Libere();
}

TenseurBBBB& Tenseur2BBBB::operator=(const TenseurBBBB& B)
{
  if (!Code22(B.Dimension())) Message(2, "Tenseur2BBBB::operator = ( etc..");
  if (&B != this)
    for (int k = 0; k < 9; ++k) t[k] = B.t[k];
  LesMaillonsBBBB::Libere();
  return *this;
}

TenseurBBBB& Tenseur2BBBB::operator*(const double& r) const
{
  Tenseur2BBBB* res = new Tenseur2BBBB;
  LesMaillonsBBBB::NouveauMaillon(res);
  for (int k = 0; k < 9; ++k) res->t[k] = t[k] * r;
  return *res;
}

void Tenseur2BBBB::operator*=(const double& r)
{
  for (int k = 0; k < 9; ++k) t[k] *= r;
}

TenseurBBBB& Tenseur2BBBB::operator/(const double& r) const
{
  Tenseur2BBBB* res = new Tenseur2BBBB;
  LesMaillonsBBBB::NouveauMaillon(res);
  if ((r < 0. ? -r : r) < ConstMath::trespetit)
    DiviseurTropPetit(r, "\n Tenseur2BBBB::operator / ( const double & b) ");
  for (int k = 0; k < 9; ++k) res->t[k] = t[k] / r;
  return *res;
}

void Tenseur2BBBB::operator/=(const double& r)
{
  if ((r < 0. ? -r : r) < ConstMath::trespetit)
    DiviseurTropPetit(r, "\n Tenseur2BBBB::operator /= ( const double & b) ");
  for (int k = 0; k < 9; ++k) t[k] /= r;
}

TenseurBB& Tenseur2BBBB::operator&&(const TenseurHH& b) const
{
  if (!Dim2(b.Dimension())) Message(2, "Tenseur2BBBB::operator && ( const TenseurHH & aHH)");
  Tenseur2BB* res = new Tenseur2BB;
  LesMaillonsBB::NouveauMaillon(res);
  double r[3];
  Contraction9(t, b, r);
  for (int I = 0; I < 3; ++I) res->Coor(ii3[I], jj3[I]) = r[I];
  return *res;
}

TenseurBBBB& Tenseur2BBBB::Transpose1et2avec3et4() const
{
  Tenseur2BBBB* res = new Tenseur2BBBB;
  LesMaillonsBBBB::NouveauMaillon(res);
  Transpose(t, res->t, 3);
  return *res;
}

void Tenseur2BBBB::Affectation_trans_dimension(const TenseurBBBB& B, bool plusZero)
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
      Message(2, TexteTransDimension(code, "Tenseur2BBBB"));
  }
}

int Tenseur2BBBB::operator==(const TenseurBBBB& B) const
{
  if (!Code22(B.Dimension())) Message(2, "Tenseur2BBBB::operator == ( etc..");
  return Egaux(t, B.t, 9);
}

void Tenseur2BBBB::Change(int i, int j, int k, int l, const double& val)
{
  const ChangementIndex& c = cdex2BBBB();
  t[3 * (c.odVect(i, j) - 1) + c.odVect(k, l) - 1] = val;
}

void Tenseur2BBBB::ChangePlus(int i, int j, int k, int l, const double& val)
{
  const ChangementIndex& c = cdex2BBBB();
  t[3 * (c.odVect(i, j) - 1) + c.odVect(k, l) - 1] += val;
}

double Tenseur2BBBB::operator()(int i, int j, int k, int l) const
{
  const ChangementIndex& c = cdex2BBBB();
  return t[3 * (c.odVect(i, j) - 1) + c.odVect(k, l) - 1];
}

double Tenseur2BBBB::MaxiComposante() const { return MaxiAbsQ(t, 9); }

std::istream& Tenseur2BBBB::Lecture(std::istream& entree)
{
  LitEnteteQ(entree, "Tenseur2BBBB");
  for (int k = 0; k < 9; ++k) entree >> t[k];
  return entree;
}

std::ostream& Tenseur2BBBB::Ecriture(std::ostream& sort) const
{
  EcritQ(sort, "Tenseur2BBBB", t, 9);
  return sort;
}

TenseurBB& Tenseur2BBBB::Prod_gauche(const TenseurHH& b) const
{
  if (!Dim2(b.Dimension())) Message(2, "Tenseur2BBBB::Prod_gauche( const TenseurHH & F)");
  Tenseur2BB* res = new Tenseur2BB;
  LesMaillonsBB::NouveauMaillon(res);
  double r[3];
  ProdGauche9(t, b, r);
  for (int J = 0; J < 3; ++J) res->Coor(ii3[J], jj3[J]) = r[J];
  return *res;
}

namespace {
TenseurBBBB& ProduitStatique2BBBB(KindProduit kind, const TenseurBB& a, const TenseurBB& b, const char* nom)
{
  Tenseur2BBBB* res = new Tenseur2BBBB;
  LesMaillonsBBBB::NouveauMaillon(res);
  if (!Dim2(a.Dimension())) TenseurQ2Outils::ProduitNonSymetrique(true, nom, true, 2);
  if (!Dim2(b.Dimension())) TenseurQ2Outils::ProduitNonSymetrique(false, nom, true, 2);
  Produit9(kind, a, b, res->t);
  return *res;
}
}  // namespace

TenseurBBBB& Tenseur2BBBB::Prod_tensoriel(const TenseurBB& a, const TenseurBB& b)
{
  return ProduitStatique2BBBB(KindProduit::normal, a, b,
                         "Tenseur2BBBB::Prod_tensoriel(const TenseurBB & aBB, const TenseurBB & bBB)");
}

TenseurBBBB& Tenseur2BBBB::Prod_tensoriel_barre(const TenseurBB& a, const TenseurBB& b)
{
  return ProduitStatique2BBBB(KindProduit::barre, a, b,
                         "Tenseur2BBBB::Prod_tensoriel_barre(const TenseurBB & aBB, const TenseurBB & bBB)");
}

void Tenseur2BBBB::TransfertDunTenseurGeneral(const TenseurBBBB& B)
{
  const int code = AbsCode(B.Dimension());
  switch (code) {
    case 20: case 22: case 33:
      for (int I = 0; I < 3; ++I)
        for (int J = 0; J < 3; ++J) t[3 * I + J] = B(ii3[I], jj3[I], ii3[J], jj3[J]);
      break;
    case 11:
      t[0] = B(1, 1, 1, 1);
      break;
    default:
      Message(2, std::string("\n erreur *** aBBBB.Dimension()= ") + ChangeEntierSTring(B.Dimension()) +
                     "\n Tenseur2BBBB::TransfertDunTenseurGeneral(...");
  }
}

TenseurHHBB& Tenseur2BBBB::Monte2premiersIndices() const
{
  Tenseur2HHBB* res = new Tenseur2HHBB;
  LesMaillonsHHBB::NouveauMaillon(res);
  for (int k = 0; k < 9; ++k) res->t[k] = t[k];
  return *res;
}

TenseurBBHH& Tenseur2BBBB::Monte2derniersIndices() const
{
  Tenseur2BBHH* res = new Tenseur2BBHH;
  LesMaillonsBBHH::NouveauMaillon(res);
  for (int k = 0; k < 9; ++k) res->t[k] = t[k];
  return *res;
}

TenseurHHHH& Tenseur2BBBB::Monte4Indices() const
{
  Tenseur2HHHH* res = new Tenseur2HHHH;
  LesMaillonsHHHH::NouveauMaillon(res);
  for (int k = 0; k < 9; ++k) res->t[k] = t[k];
  return *res;
}

TenseurBBBB& Tenseur2BBBB::Baselocale(TenseurBBBB& A, const BaseB& gi) const
{
  return TenseurQChangeBase::produit44_2(A, *this, gi);
}

TenseurBBBB& Tenseur2BBBB::ChangeBase(TenseurBBBB& A, const BaseH& gi) const
{
  return TenseurQChangeBase::produit55_2(A, *this, gi);
}

void Tenseur2BBBB::Affiche_bidim(std::ostream& sort) const { AfficheTable(sort, t, 3, false); }

const ChangementIndex& Tenseur2BBBB::cdex2BBBB()
{
  static const ChangementIndex* c = new ChangementIndex(3, 2, ii3, jj3);
  return *c;
}

std::ostream& operator<<(std::ostream& sort, const Tenseur2BBBB& A) { return A.Ecriture(sort); }

std::istream& operator>>(std::istream& entree, Tenseur2BBBB& A)
{
  if (!Code22(A.Dimension())) A.Message(2, "operator >> (istream & entree, Tenseur2BBBB & A)");
  return A.Lecture(entree);
}
