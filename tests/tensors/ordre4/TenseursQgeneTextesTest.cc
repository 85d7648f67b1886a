// The general 1D and 2D fourth-order tensors have one body per family of twins: each twin
// must still stop with its own texts, to the character, the odd ones included (HHHH's
// "d'un second", HBBH's "Changeplus", the operand HBBH's Prod_gauche names).

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "FauxTenseurQ.h"
#include "KvTestSupport.h"
#include "tensors/ordre2/Tenseur1BH.h"
#include "tensors/ordre2/Tenseur1HB.h"
#include "tensors/ordre2/Tenseur2BB.h"
#include "tensors/ordre2/Tenseur2BH.h"
#include "tensors/ordre2/Tenseur2HB.h"
#include "tensors/ordre2/Tenseur2HH.h"
#include "tensors/ordre2/Tenseur3BB.h"
#include "tensors/ordre2/Tenseur3HH.h"
#include "tensors/ordre4/TenseurQ1geneBHBH.h"
#include "tensors/ordre4/TenseurQ1geneBHHB.h"
#include "tensors/ordre4/TenseurQ1geneHBBH.h"
#include "tensors/ordre4/TenseurQ1geneHBHB.h"
#include "tensors/ordre4/TenseurQ2geneBBBB.h"
#include "tensors/ordre4/TenseurQ2geneBBHH.h"
#include "tensors/ordre4/TenseurQ2geneHHBB.h"
#include "tensors/ordre4/TenseurQ2geneHHHH.h"

namespace qgene_textes {

struct Arret
{
  std::function<void()> instruction;
  std::string texte;
};

struct QgeneTextes : ::testing::Test
{
  void TearDown() override
  {
    LibereTenseur();
    LibereTenseurQ();
  }
  static void Verifie(const std::vector<Arret>& cas)
  {
    for (size_t n = 0; n < cas.size(); ++n) {
      SCOPED_TRACE(n);
      KV_EXPECT_STOP(cas[n].instruction(), cas[n].texte);
    }
  }
};

// What the two pure twins need: their operands, their letter and the other's, and the
// one word where their texts part.
template <class Q> struct Q2pur;
template <> struct Q2pur<TenseurQ2geneBBBB>
{
  using Faux = kvtest::FauxBBBB;
  using FauxAutre = kvtest::FauxHHHH;
  using Abstrait = TenseurBB;
  using Soi2 = Tenseur2BB;
  using Soi3 = Tenseur3BB;
  using Autre3 = Tenseur3HH;
  static constexpr char v = 'B', autre = 'H';
  static constexpr const char* second = "d un second";
};
template <> struct Q2pur<TenseurQ2geneHHHH>
{
  using Faux = kvtest::FauxHHHH;
  using FauxAutre = kvtest::FauxBBBB;
  using Abstrait = TenseurHH;
  using Soi2 = Tenseur2HH;
  using Soi3 = Tenseur3HH;
  using Autre3 = Tenseur3BB;
  static constexpr char v = 'H', autre = 'B';
  static constexpr const char* second = "d'un second";
};

template <class Q>
struct QgeneTextesPurs : QgeneTextes
{
  // s with every '@' replaced by the twin's letter and every '%' by the other's.
  static std::string N(std::string s)
  {
    for (char& c : s) c = c == '@' ? Q2pur<Q>::v : c == '%' ? Q2pur<Q>::autre : c;
    return s;
  }
};
using LesQ2genePurs = ::testing::Types<TenseurQ2geneBBBB, TenseurQ2geneHHHH>;
TYPED_TEST_SUITE(QgeneTextesPurs, LesQ2genePurs);

TYPED_TEST(QgeneTextesPurs, Q2geneTextsNameTheTwin)
{
  using J = Q2pur<TypeParam>;
  TypeParam A;
  const typename J::Soi2 x2;
  const typename J::Soi3 x3;
  const typename J::Autre3 y3;
  const typename J::Faux fx(30, 3);
  const typename J::FauxAutre fy(30, 3);
  this->Verifie({
      {[&] { (void)(A + fx); }, this->N("TenseurQ2gene@@@@::operator + ( etc..")},
      {[&] { (void)(A && y3); }, this->N("TenseurQ2gene@@@@::operator && ( const Tenseur%% & a%%)")},
      {[&] { (void)A.Prod_gauche(fy); }, this->N("TenseurQ2gene@@@@::Prod_gauche( const Tenseur%%%% & F)")},
      {[&] { TypeParam x(1, static_cast<const typename J::Abstrait&>(x2), x3); },
       std::string("produit tensoriel a partir ") + J::second + " tenseur non symétriques \n" +
           this->N("TenseurQ2gene@@@@::TenseurQ2gene@@@@(int cas, const Tenseur@@ & a@@, const Tenseur@@ & b@@)")},
  });
}

TEST_F(QgeneTextes, Q2geneHHHH)
{
  TenseurQ2geneHHHH H;
  const Tenseur2HH h2;
  const Tenseur3BB b3;
  const Tenseur3HH h3;
  const kvtest::FauxHHHH fh(30, 3);
  const kvtest::FauxHHBB fhb(30, 3);
  const kvtest::FauxBBHH fbh(30, 3);
  Verifie({
      {[&] { H -= fh; }, "TenseurQ2geneHHHH::operator -= ( etc.."},
      {[&] { (void)(H / 0.); }, "\n TenseurQ2geneHHHH::operator / ( const double & b) "},
      {[&] { H.ChangePlus(1, 3, 1, 1, 0.); }, "TenseurQ2geneHHHH::ChangePlus(int i, int j, int k, int l, .. ) "},
      {[&] { (void)H(0, 1, 1, 1); }, "TenseurQ2geneHHHH::operator() (int i, int j, int k, int l) "},
      {[&] { (void)H.Prod_gauche(b3); }, "TenseurQ2geneHHHH::Prod_gauche( const TenseurBB & F)"},
      {[&] { (void)(H && fbh); }, "TenseurQ2geneHHHH::operator && ( const TenseurBBHH & F)"},
      {[&] { (void)H.Prod_gauche(fhb); }, "TenseurQ2geneHHHH::Prod_gauche( const TenseurHHBB & F)"},
      {[&] { TenseurQ2geneHHHH x(5, h2, h2); },
       "TenseurQ2geneHHHH::TenseurQ2geneHHHH(int cas, const Tenseur2HH & a2HH, const Tenseur2HH & b2HH)"},
      {[&] { TenseurQ2geneHHHH x(fh); }, "\n TenseurQ2geneHHHH::TenseurQ2geneHHHH ( TenseurHHHH &) "},
      {[&] { (void)TenseurQ2geneHHHH::Prod_tensoriel_barre(h2, h3); },
       "TenseurQ2geneHHHH::Prod_tensoriel_barre(const TenseurHH & aHH, const TenseurHH & bHH)"},
  });
}

TEST_F(QgeneTextes, Q2geneBBHHAndHHBB)
{
  TenseurQ2geneBBHH BH;
  TenseurQ2geneHHBB HB;
  const Tenseur2BB b2;
  const Tenseur2HH h2;
  const Tenseur3BB b3;
  const Tenseur3HH h3;
  const kvtest::FauxBBHH fbh(30, 3);
  const kvtest::FauxHHBB fhb(30, 3);
  const kvtest::FauxBBBB fb(30, 3);
  const kvtest::FauxHHHH fh(30, 3);
  Verifie({
      {[&] { (void)(BH - fbh); }, "TenseurQ2geneBBHH::operator - ( etc.."},
      {[&] { (void)(HB - fhb); }, "TenseurQ2geneHHBB::operator - ( etc.."},
      {[&] { HB /= 0.; }, "\n TenseurQ2geneHHBB::operator /= ( const double & b) "},
      {[&] { HB.Change(1, 1, 3, 1, 0.); }, "TenseurQ2geneHHBB::Change(int i, int j, int k, int l, const double& val)"},
      {[&] { (void)HB(1, 1, 1, 0); }, "TenseurQ2geneHHBB::operator () (int i, int j, int k, int l) const"},
      {[&] { (void)(HB && h3); }, "TenseurQ2geneHHBB::operator && ( const TenseurHH & aHH)"},
      {[&] { (void)HB.Prod_gauche(b3); }, "TenseurQ2geneHHBB::Prod_gauche( const TenseurBB & F)"},
      {[&] { (void)(HB && fh); }, "TenseurQ2geneHHBB::operator && ( const TenseurHHHH & F)"},
      {[&] { (void)(HB && fhb); }, "TenseurQ2geneHHBB::operator && ( const TenseurHHBB & F)"},
      {[&] { (void)HB.Prod_gauche(fb); }, "TenseurQ2geneHHBB::Prod_gauche( const TenseurBBBB & F)"},
      {[&] { TenseurQ2geneHHBB x(static_cast<const TenseurHH&>(h2), b3); },
       "produit tensoriel a partir d'un second tenseur non symétriques \n"
       "TenseurQ2geneHHBB::TenseurQ2geneHHBB(bool normal, const TenseurHH & aHH, const TenseurBB & bBB);"},
      {[&] { TenseurQ2geneHHBB x(fhb); }, "\n TenseurQ2geneHHBB::TenseurQ2geneHHBB ( TenseurHHBB &) "},
      {[&] { (void)TenseurQ2geneHHBB::Prod_tensoriel(h3, b2); },
       "TenseurQ2geneHHBB::Prod_tensoriel(const TenseurHH & aHH, const TenseurBB & bBB)"},
  });
}

TEST_F(QgeneTextes, Q1geneOfTheFourVariances)
{
  TenseurQ1geneBHBH bhbh(1.);
  TenseurQ1geneHBHB hbhb(1.);
  TenseurQ1geneBHHB bhhb(1.);
  TenseurQ1geneHBBH hbbh(1.);
  const Tenseur2BH bh2;
  const Tenseur2HB hb2;
  const kvtest::FauxHBBH fhbbh(20, 2);
  Verifie({
      {[&] { bhbh += kvtest::FauxBHBH(20, 2); }, "TenseurQ1geneBHBH::operator += ( etc.."},
      {[&] { (void)(hbbh + fhbbh); }, "TenseurQ1geneHBBH::operator + ( etc.."},
      {[&] { (void)(hbbh == fhbbh); }, "TenseurQ1geneHBBH::operator == ( etc.."},
      {[&] { (void)(hbhb / 0.); }, "\n TenseurQ1geneHBHB::operator / ( const double & b) "},
      {[&] { bhhb.Change(2, 1, 1, 1, 0.); },
       "demande de (2,1,1,1)\n void TenseurQ1geneBHHB::Change (int i, int j, int k, int l, const double& val) "},
      {[&] { bhhb.ChangePlus(1, 2, 1, 1, 0.); },
       "\n void TenseurQ1geneBHHB::ChangePlus (int i, int j, int k, int l, const double& val) "},
      {[&] { hbbh.ChangePlus(1, 2, 1, 1, 0.); },
       "\n void TenseurQ1geneHBBH::Changeplus (int i, int j, int k, int l, const double& val) "},
      {[&] { (void)hbhb(1, 1, 1, 2); }, "\n double  TenseurQ1geneHBHB::operator () (int i, int j, int k, int l) const "},
      {[&] { (void)(bhbh && bh2); }, "TenseurQ1geneBHBH::operator && ( const TenseurBH & aBH)"},
      {[&] { (void)(hbhb && hb2); }, "TenseurQ1geneHBHB::operator && ( const TenseurHB & aHB)"},
      {[&] { (void)(bhhb && hb2); }, "TenseurQ1geneBHHB::operator && ( const TenseurHB & aHB)"},
      {[&] { (void)(hbbh && bh2); }, "TenseurQ1geneHBBH::operator && ( const TenseurBH & aBH)"},
      {[&] { (void)bhhb.Prod_gauche(bh2); }, "TenseurQ1geneBHHB::Prod_gauche( const TenseurHB & aHB)"},
      {[&] { (void)hbbh.Prod_gauche(hb2); }, "TenseurQ1geneHBBH::Prod_gauche( const TenseurHB & aHB)"},
      {[&] { (void)hbhb.Prod_gauche(hb2); }, "TenseurQ1geneHBHB::Prod_gauche( const TenseurHB & aHB)"},
  });
}

}  // namespace
