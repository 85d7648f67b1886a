#include "tensors/ordre4/Tenseur1BBBB.h"

#include <iostream>

#include "frame/ConstMath.h"
#include "frame/Util_chaines.h"
#include "geometry/BaseB.h"
#include "geometry/BaseH.h"
#include "tensors/ordre2/ChangementIndex.h"
#include "tensors/ordre4/Tenseur1HHBB.h"
#include "tensors/ordre2/Tenseur1BB.h"
#include "tensors/ordre4/Tenseur1BBHH.h"
#include "tensors/ordre4/Tenseur1HHHH.h"
#include "tensors/ordre4/TenseurQ2Outils.h"
#include "tensors/ordre4/TenseurQChangeBase.h"

using namespace TenseurQOutils;
using namespace TenseurQ2Outils;

namespace {
bool Code11(int code) { return code == 11 || code == -11; }
bool Uns(int i, int j, int k, int l) { return i == 1 && j == 1 && k == 1 && l == 1; }
}  // namespace

Tenseur1BBBB::Tenseur1BBBB() : bloc(NouveauBloc(listdouble1()))
{
  dimension = 11;
  t = bloc->val;
}

Tenseur1BBBB::Tenseur1BBBB(double val) : Tenseur1BBBB() { t[0] = val; }

Tenseur1BBBB::Tenseur1BBBB(bool, const TenseurBB& a, const TenseurBB& b) : TenseurBBBB()
{
  dimension = 11;
  const char* fin = "Tenseur1BBBB::Tenseur1BBBB(bool normal, const TenseurBB & aBB, const TenseurBB & bBB);";
  if (!Dim1(a.Dimension()))
    Message(1, std::string("produit tensoriel a partir d'un premier tenseur non symetriques \n") + fin);
  if (!Dim1(b.Dimension()))
    Message(1, std::string("produit tensoriel a partir d'un second tenseur non symétriques \n") + fin);
  bloc = NouveauBloc(listdouble1());
  t = bloc->val;
  t[0] = a(1, 1) * b(1, 1);
}

Tenseur1BBBB::Tenseur1BBBB(const TenseurBBBB& B) : TenseurBBBB()
{
  dimension = 11;
  if (!Code11(B.Dimension()))
    Message(1, std::string("\n conversion d'un tenseur de dimension ") + ChangeEntierSTring(B.Dimension()) +
                   "Tenseur1BBBB::Tenseur1BBBB ( const TenseurBBBB & B)");
  bloc = NouveauBloc(listdouble1());
  t = bloc->val;
  t[0] = B.t[0];
}

Tenseur1BBBB::Tenseur1BBBB(const Tenseur1BBBB& B) : TenseurBBBB(), bloc(NouveauBloc(listdouble1()))
{
  dimension = B.dimension;
  t = bloc->val;
  t[0] = B.t[0];
}

Tenseur1BBBB::~Tenseur1BBBB() { RendBloc(listdouble1(), bloc); }

Tenseur1BBBB& Tenseur1BBBB::operator=(const Tenseur1BBBB& B)
{
  this->operator=(static_cast<const TenseurBBBB&>(B));
  return *this;
}

void Tenseur1BBBB::Inita(double val) { t[0] = val; }

TenseurBBBB& Tenseur1BBBB::operator+(const TenseurBBBB& B) const
{
  if (!Code11(B.Dimension())) Message(1, "Tenseur1BBBB::operator + ( etc..");
  Tenseur1BBBB* res = new Tenseur1BBBB(t[0] + B.t[0]);
  LesMaillonsBBBB::NouveauMaillon(res);
  return *res;
}

void Tenseur1BBBB::operator+=(const TenseurBBBB& B)
{
  if (!Code11(B.Dimension())) Message(1, "Tenseur1BBBB::operator += ( etc..");
  t[0] += B.t[0];
  LesMaillonsBBBB::Libere();
}

TenseurBBBB& Tenseur1BBBB::operator-() const
{
  Tenseur1BBBB* res = new Tenseur1BBBB(-t[0]);
  LesMaillonsBBBB::NouveauMaillon(res);
  return *res;
}

TenseurBBBB& Tenseur1BBBB::operator-(const TenseurBBBB& B) const
{
  if (!Code11(B.Dimension())) Message(1, "Tenseur1BBBB::operator - ( etc..");
  Tenseur1BBBB* res = new Tenseur1BBBB(t[0] - B.t[0]);
  LesMaillonsBBBB::NouveauMaillon(res);
  return *res;
}

void Tenseur1BBBB::operator-=(const TenseurBBBB& B)
{
  if (!Code11(B.Dimension())) Message(1, "Tenseur1BBBB::operator -= ( etc..");
  t[0] -= B.t[0];
  LesMaillonsBBBB::Libere();
}

TenseurBBBB& Tenseur1BBBB::operator=(const TenseurBBBB& B)
{
  if (!Code11(B.Dimension())) Message(1, "Tenseur1BBBB::operator = ( etc..");
  t[0] = B.t[0];
  LesMaillonsBBBB::Libere();
  return *this;
}

TenseurBBBB& Tenseur1BBBB::operator*(const double& r) const
{
  Tenseur1BBBB* res = new Tenseur1BBBB(t[0] * r);
  LesMaillonsBBBB::NouveauMaillon(res);
  return *res;
}

void Tenseur1BBBB::operator*=(const double& r) { t[0] *= r; }

TenseurBBBB& Tenseur1BBBB::operator/(const double& r) const
{
  Tenseur1BBBB* res = new Tenseur1BBBB;
  LesMaillonsBBBB::NouveauMaillon(res);
  if ((r < 0. ? -r : r) < ConstMath::trespetit)
    DiviseurTropPetit(r, "\n Tenseur1BBBB::operator / ( const double & b) ");
  res->t[0] = t[0] / r;
  return *res;
}

void Tenseur1BBBB::operator/=(const double& r)
{
  if ((r < 0. ? -r : r) < ConstMath::trespetit)
    DiviseurTropPetit(r, "\n Tenseur1BBBB::operator /= ( const double & b) ");
  t[0] /= r;
}

TenseurBB& Tenseur1BBBB::operator&&(const TenseurHH& b) const
{
  if (!Dim1(b.Dimension())) Message(1, "Tenseur1BBBB::operator && ( const TenseurHH & aHH)");
  Tenseur1BB* res = new Tenseur1BB;
  LesMaillonsBB::NouveauMaillon(res);
  res->Coor(1, 1) = t[0] * b(1, 1);
  return *res;
}

TenseurBBBB& Tenseur1BBBB::Transpose1et2avec3et4() const
{
  Tenseur1BBBB* res = new Tenseur1BBBB(t[0]);
  LesMaillonsBBBB::NouveauMaillon(res);
  return *res;
}

void Tenseur1BBBB::Affectation_trans_dimension(const TenseurBBBB& B, bool)
{
  const int code = AbsCode(B.Dimension());
  switch (code) {
    case 10: case 11: case 106: case 22: case 206: case 30: case 33: case 306:
      t[0] = B(1, 1, 1, 1);
      break;
    default:
      Message(1, TexteTransDimension(code, "Tenseur1BBBB"));
  }
}

int Tenseur1BBBB::operator==(const TenseurBBBB& B) const
{
  if (!Code11(B.Dimension())) Message(1, "Tenseur1BBBB::operator == ( etc..");
  return Egaux(t, B.t, 1);
}

void Tenseur1BBBB::Change(int i, int j, int k, int l, const double& val)
{
  if (!Uns(i, j, k, l))
    ComposanteInexistante1(i, j, k, l, "Tenseur1BBBB::Change (int i,int j,int k,int l,const double& val) \n");
  t[0] = val;
}

void Tenseur1BBBB::ChangePlus(int i, int j, int k, int l, const double& val)
{
  if (!Uns(i, j, k, l))
    ComposanteInexistante1(i, j, k, l, "Tenseur1BBBB::ChangePlus (int i,int j,int k,int l,const double& val) \n");
  t[0] += val;
}

double Tenseur1BBBB::operator()(int i, int j, int k, int l) const
{
  if (!Uns(i, j, k, l)) ComposanteInexistante1(i, j, k, l, "Tenseur1BBBB::OPERATOR() (int i,int j,int k,int l) \n");
  return t[0];
}

double Tenseur1BBBB::MaxiComposante() const { return MaxiAbsQ(t, 1); }

std::istream& Tenseur1BBBB::Lecture(std::istream& entree)
{
  LitEnteteQ(entree, "Tenseur1BBBB");
  entree >> t[0];
  return entree;
}

std::ostream& Tenseur1BBBB::Ecriture(std::ostream& sort) const
{
  EcritQ(sort, "Tenseur1BBBB", t, 1);
  return sort;
}

TenseurBB& Tenseur1BBBB::Prod_gauche(const TenseurHH& b) const
{
  if (!Dim1(b.Dimension())) Message(1, "Tenseur1BBBB::Prod_gauche( const TenseurHH & F)");
  Tenseur1BB* res = new Tenseur1BB;
  LesMaillonsBB::NouveauMaillon(res);
  res->Coor(1, 1) = b(1, 1) * t[0];
  return *res;
}

namespace {
TenseurBBBB& ProduitStatique(const TenseurBB& a, const TenseurBB& b, const char* nom, int sortie)
{
  Tenseur1BBBB* res = new Tenseur1BBBB;
  LesMaillonsBBBB::NouveauMaillon(res);
  if (!Dim1(a.Dimension())) TenseurQ2Outils::ProduitNonSymetrique(true, nom, true, sortie);
  if (!Dim1(b.Dimension())) TenseurQ2Outils::ProduitNonSymetrique(false, nom, true, sortie);
  res->t[0] = a(1, 1) * b(1, 1);
  return *res;
}
}  // namespace

TenseurBBBB& Tenseur1BBBB::Prod_tensoriel(const TenseurBB& a, const TenseurBB& b)
{
  return ProduitStatique(a, b, "Tenseur1BBBB::Prod_tensoriel(const TenseurBB & aBB, const TenseurBB & bBB)", 1);
}

TenseurBBBB& Tenseur1BBBB::Prod_tensoriel_barre(const TenseurBB& a, const TenseurBB& b)
{
  return ProduitStatique(a, b, "Tenseur1BBBB::Prod_tensoriel_barre(const TenseurBB & aBB, const TenseurBB & bBB)", 1);
}

void Tenseur1BBBB::TransfertDunTenseurGeneral(const TenseurBBBB& B) { t[0] = B(1, 1, 1, 1); }

TenseurHHBB& Tenseur1BBBB::Monte2premiersIndices() const
{
  Tenseur1HHBB* res = new Tenseur1HHBB(t[0]);
  LesMaillonsHHBB::NouveauMaillon(res);
  return *res;
}

TenseurBBHH& Tenseur1BBBB::Monte2derniersIndices() const
{
  Tenseur1BBHH* res = new Tenseur1BBHH(t[0]);
  LesMaillonsBBHH::NouveauMaillon(res);
  return *res;
}

TenseurHHHH& Tenseur1BBBB::Monte4Indices() const
{
  Tenseur1HHHH* res = new Tenseur1HHHH(t[0]);
  LesMaillonsHHHH::NouveauMaillon(res);
  return *res;
}

TenseurBBBB& Tenseur1BBBB::Baselocale(TenseurBBBB& R, const BaseB& gi) const
{
  return TenseurQChangeBase::produit44_1(R, *this, gi);
}

TenseurBBBB& Tenseur1BBBB::ChangeBase(TenseurBBBB& R, const BaseH& gi) const
{
  return TenseurQChangeBase::produit55_1(R, *this, gi);
}

const ChangementIndex& Tenseur1BBBB::cdex1BBBB()
{
  static const int un[1] = {1};
  static const ChangementIndex* c = new ChangementIndex(1, 2, un, un);
  return *c;
}

std::ostream& operator<<(std::ostream& sort, const Tenseur1BBBB& A) { return A.Ecriture(sort); }

std::istream& operator>>(std::istream& entree, Tenseur1BBBB& A)
{
  if (!Code11(A.Dimension())) A.Message(1, "operator >> (istream & entree, Tenseur1BBBB & A)");
  return A.Lecture(entree);
}
