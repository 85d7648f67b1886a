#include "tensors/ordre4/Tenseur1HHHH.h"

#include <iostream>

#include "frame/ConstMath.h"
#include "frame/Util_chaines.h"
#include "geometry/BaseB.h"
#include "geometry/BaseH.h"
#include "tensors/ordre2/ChangementIndex.h"
#include "tensors/ordre4/Tenseur1BBHH.h"
#include "tensors/ordre2/Tenseur1HH.h"
#include "tensors/ordre4/Tenseur1HHBB.h"
#include "tensors/ordre4/TenseurQ2Outils.h"
#include "tensors/ordre4/TenseurQChangeBase.h"

using namespace TenseurQOutils;
using namespace TenseurQ2Outils;

namespace {
bool Code11HHHH(int code) { return code == 11 || code == -11; }
bool Uns1HHHH(int i, int j, int k, int l) { return i == 1 && j == 1 && k == 1 && l == 1; }
}  // namespace

Tenseur1HHHH::Tenseur1HHHH() : bloc(NouveauBloc(listdouble1()))
{
  dimension = 11;
  t = bloc->val;
}

Tenseur1HHHH::Tenseur1HHHH(double val) : Tenseur1HHHH() { t[0] = val; }

Tenseur1HHHH::Tenseur1HHHH(bool, const TenseurHH& a, const TenseurHH& b) : TenseurHHHH()
{
  dimension = 11;
  const char* fin = "Tenseur1HHHH::Tenseur1HHHH(bool normal, const TenseurHH & aHH, const TenseurHH & bHH);";
  if (!Dim1(a.Dimension()))
    Message(1, std::string("produit tensoriel a partir d'un premier tenseur non symétriques \n") + fin);
  if (!Dim1(b.Dimension()))
    Message(1, std::string("produit tensoriel a partir d'un second tenseur non symétriques \n") + fin);
  bloc = NouveauBloc(listdouble1());
  t = bloc->val;
  t[0] = a(1, 1) * b(1, 1);
}

Tenseur1HHHH::Tenseur1HHHH(const TenseurHHHH& B) : TenseurHHHH()
{
  dimension = 11;
  if (!Code11HHHH(B.Dimension()))
    Message(1, std::string("\n conversion d'un tenseur de dimension ") + ChangeEntierSTring(B.Dimension()) +
                   "Tenseur1HHHH::Tenseur1HHHH ( const TenseurHHHH & B)");
  bloc = NouveauBloc(listdouble1());
  t = bloc->val;
  t[0] = B.t[0];
}

Tenseur1HHHH::Tenseur1HHHH(const Tenseur1HHHH& B) : TenseurHHHH(), bloc(NouveauBloc(listdouble1()))
{
  dimension = B.dimension;
  t = bloc->val;
  t[0] = B.t[0];
}

Tenseur1HHHH::~Tenseur1HHHH() { RendBloc(listdouble1(), bloc); }

Tenseur1HHHH& Tenseur1HHHH::operator=(const Tenseur1HHHH& B)
{
  this->operator=(static_cast<const TenseurHHHH&>(B));
  return *this;
}

void Tenseur1HHHH::Inita(double val) { t[0] = val; }

TenseurHHHH& Tenseur1HHHH::operator+(const TenseurHHHH& B) const
{
  if (!Code11HHHH(B.Dimension())) Message(1, "Tenseur1HHHH::operator + ( etc..");
  Tenseur1HHHH* res = new Tenseur1HHHH(t[0] + B.t[0]);
  LesMaillonsHHHH::NouveauMaillon(res);
  return *res;
}

void Tenseur1HHHH::operator+=(const TenseurHHHH& B)
{
  if (!Code11HHHH(B.Dimension())) Message(1, "Tenseur1HHHH::operator += ( etc..");
  t[0] += B.t[0];
  LesMaillonsHHHH::Libere();
}

TenseurHHHH& Tenseur1HHHH::operator-() const
{
  Tenseur1HHHH* res = new Tenseur1HHHH(-t[0]);
  LesMaillonsHHHH::NouveauMaillon(res);
  return *res;
}

TenseurHHHH& Tenseur1HHHH::operator-(const TenseurHHHH& B) const
{
  if (!Code11HHHH(B.Dimension())) Message(1, "Tenseur1HHHH::operator - ( etc..");
  Tenseur1HHHH* res = new Tenseur1HHHH(t[0] - B.t[0]);
  LesMaillonsHHHH::NouveauMaillon(res);
  return *res;
}

void Tenseur1HHHH::operator-=(const TenseurHHHH& B)
{
  if (!Code11HHHH(B.Dimension())) Message(1, "Tenseur1HHHH::operator -= ( etc..");
  t[0] -= B.t[0];
  LesMaillonsHHHH::Libere();
}

TenseurHHHH& Tenseur1HHHH::operator=(const TenseurHHHH& B)
{
  if (!Code11HHHH(B.Dimension())) Message(1, "Tenseur1HHHH::operator = ( etc..");
  t[0] = B.t[0];
  LesMaillonsHHHH::Libere();
  return *this;
}

TenseurHHHH& Tenseur1HHHH::operator*(const double& r) const
{
  Tenseur1HHHH* res = new Tenseur1HHHH(t[0] * r);
  LesMaillonsHHHH::NouveauMaillon(res);
  return *res;
}

void Tenseur1HHHH::operator*=(const double& r) { t[0] *= r; }

TenseurHHHH& Tenseur1HHHH::operator/(const double& r) const
{
  Tenseur1HHHH* res = new Tenseur1HHHH;
  LesMaillonsHHHH::NouveauMaillon(res);
  if ((r < 0. ? -r : r) < ConstMath::trespetit)
    DiviseurTropPetit(r, "\n Tenseur1HHHH::operator / ( const double & b) ");
  res->t[0] = t[0] / r;
  return *res;
}

void Tenseur1HHHH::operator/=(const double& r)
{
  if ((r < 0. ? -r : r) < ConstMath::trespetit)
    DiviseurTropPetit(r, "\n Tenseur1HHHH::operator /= ( const double & b) ");
  t[0] /= r;
}

TenseurHH& Tenseur1HHHH::operator&&(const TenseurBB& b) const
{
  if (!Dim1(b.Dimension())) Message(1, "Tenseur1HHHH::operator && ( const TenseurBB & aBB)");
  Tenseur1HH* res = new Tenseur1HH;
  LesMaillonsHH::NouveauMaillon(res);
  res->Coor(1, 1) = t[0] * b(1, 1);
  return *res;
}

TenseurHHHH& Tenseur1HHHH::Transpose1et2avec3et4() const
{
  Tenseur1HHHH* res = new Tenseur1HHHH(t[0]);
  LesMaillonsHHHH::NouveauMaillon(res);
  return *res;
}

void Tenseur1HHHH::Affectation_trans_dimension(const TenseurHHHH& B, bool)
{
  const int code = AbsCode(B.Dimension());
  switch (code) {
    case 10: case 11: case 106: case 22: case 206: case 30: case 33: case 306:
      t[0] = B(1, 1, 1, 1);
      break;
    default:
      Message(1, TexteTransDimension(code, "Tenseur1HHHH"));
  }
}

int Tenseur1HHHH::operator==(const TenseurHHHH& B) const
{
  if (!Code11HHHH(B.Dimension())) Message(1, "Tenseur1HHHH::operator == ( etc..");
  return Egaux(t, B.t, 1);
}

void Tenseur1HHHH::Change(int i, int j, int k, int l, const double& val)
{
  if (!Uns1HHHH(i, j, k, l))
    ComposanteInexistante1(i, j, k, l, "Tenseur1HHHH::Change (int i,int j,int k,int l,const double& val) \n");
  t[0] = val;
}

void Tenseur1HHHH::ChangePlus(int i, int j, int k, int l, const double& val)
{
  if (!Uns1HHHH(i, j, k, l))
    ComposanteInexistante1(i, j, k, l, "Tenseur1HHHH::Changeplus (int i,int j,int k,int l,const double& val) \n");
  t[0] += val;
}

double Tenseur1HHHH::operator()(int i, int j, int k, int l) const
{
  if (!Uns1HHHH(i, j, k, l)) ComposanteInexistante1(i, j, k, l, "Tenseur1HHHH::OPERATOR() (int i,int j,int k,int l) \n");
  return t[0];
}

double Tenseur1HHHH::MaxiComposante() const { return MaxiAbsQ(t, 1); }

std::istream& Tenseur1HHHH::Lecture(std::istream& entree)
{
  LitEnteteQ(entree, "Tenseur1HHHH");
  entree >> t[0];
  return entree;
}

std::ostream& Tenseur1HHHH::Ecriture(std::ostream& sort) const
{
  EcritQ(sort, "Tenseur1HHHH", t, 1);
  return sort;
}

TenseurHH& Tenseur1HHHH::Prod_gauche(const TenseurBB& b) const
{
  if (!Dim1(b.Dimension())) Message(1, "Tenseur1HHHH::Prod_gauche( const TenseurBB & F)");
  Tenseur1HH* res = new Tenseur1HH;
  LesMaillonsHH::NouveauMaillon(res);
  res->Coor(1, 1) = b(1, 1) * t[0];
  return *res;
}

namespace {
TenseurHHHH& ProduitStatique1HHHH(const TenseurHH& a, const TenseurHH& b, const char* nom, int sortie)
{
  Tenseur1HHHH* res = new Tenseur1HHHH;
  LesMaillonsHHHH::NouveauMaillon(res);
  if (!Dim1(a.Dimension())) TenseurQ2Outils::ProduitNonSymetrique(true, nom, true, sortie);
  if (!Dim1(b.Dimension())) TenseurQ2Outils::ProduitNonSymetrique(false, nom, true, sortie);
  res->t[0] = a(1, 1) * b(1, 1);
  return *res;
}
}  // namespace

TenseurHHHH& Tenseur1HHHH::Prod_tensoriel(const TenseurHH& a, const TenseurHH& b)
{
  return ProduitStatique1HHHH(a, b, "Tenseur1HHHH::Prod_tensoriel(const TenseurHH & aHH, const TenseurHH & bHH)", 2);
}

TenseurHHHH& Tenseur1HHHH::Prod_tensoriel_barre(const TenseurHH& a, const TenseurHH& b)
{
  return ProduitStatique1HHHH(a, b, "Tenseur1HHHH::Prod_tensoriel_barre(const TenseurHH & aHH, const TenseurHH & bHH)", 1);
}

void Tenseur1HHHH::TransfertDunTenseurGeneral(const TenseurHHHH& B) { t[0] = B(1, 1, 1, 1); }

TenseurBBHH& Tenseur1HHHH::Baisse2premiersIndices() const
{
  Tenseur1BBHH* res = new Tenseur1BBHH(t[0]);
  LesMaillonsBBHH::NouveauMaillon(res);
  return *res;
}

TenseurHHBB& Tenseur1HHHH::Baisse2derniersIndices() const
{
  Tenseur1HHBB* res = new Tenseur1HHBB(t[0]);
  LesMaillonsHHBB::NouveauMaillon(res);
  return *res;
}

TenseurHHHH& Tenseur1HHHH::Baselocale(TenseurHHHH& R, const BaseH& gi) const
{
  return TenseurQChangeBase::produit44_1(R, *this, gi);
}

TenseurHHHH& Tenseur1HHHH::ChangeBase(TenseurHHHH& R, const BaseB& gi) const
{
  return TenseurQChangeBase::produit55_1(R, *this, gi);
}

const ChangementIndex& Tenseur1HHHH::cdex1HHHH()
{
  static const int un[1] = {1};
  static const ChangementIndex* c = new ChangementIndex(1, 2, un, un);
  return *c;
}

std::ostream& operator<<(std::ostream& sort, const Tenseur1HHHH& A) { return A.Ecriture(sort); }

std::istream& operator>>(std::istream& entree, Tenseur1HHHH& A)
{
  if (!Code11HHHH(A.Dimension())) A.Message(1, "operator >> (istream & entree, Tenseur1HHHH & A)");
  return A.Lecture(entree);
}
