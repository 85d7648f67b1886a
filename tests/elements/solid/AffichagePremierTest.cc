// The point printout of a kind before and after its first computations, each test in a
// process of its own so that the kinds start without any computation.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "HexaEssai.h"
#include "KvTestSupport.h"

namespace {

using namespace hexatest;

const std::string etoiles_affichage(66, '*');

int Occurrences_affichage(const std::string& s, const std::string& motif)
{
  int n = 0;
  for (size_t p = s.find(motif); p != std::string::npos; p = s.find(motif, p + 1)) n++;
  return n;
}

// The three values of row 1 of the Cauchy block whose labels begin at p (none when p is npos).
std::vector<double> Ligne1_Cauchy(const std::string& s, size_t p)
{
  std::vector<double> x;
  if (p == std::string::npos) return x;
  std::istringstream in(s.substr(p));
  std::string l1, l2, l3;
  double v[3];
  if (in >> l1 >> l2 >> l3 >> v[0] >> v[1] >> v[2]) x.assign(v, v + 3);
  return x;
}

TEST(AffichagePremier, BanniereSeuleAvantCalculPuisPointsApres)
{
  Element1 e(Genres()[4], Cube);  // HexaQ: 20 nodes, 8 points
  ASSERT_TRUE(e.el);
  Tableau<std::string> tab(1);
  tab(1) = "Cauchy_global";
  const std::string banniere =
      "\n" + etoiles_affichage + "\n Element HexaQ (hexaedre triquadratique 8  pts d'integration) \n" + etoiles_affichage;
  std::ostringstream avant;
  e.el->AfficheVarDual(avant, tab);
  EXPECT_EQ(avant.str(), banniere);

  M3 F = Identite();
  F[0][0] = 1.1;
  e.Deforme(F);
  e.el->Calcul_implicit(e.pa);
  const M3 S = Contrainte_Hooke(F, E_essai, nu_essai);
  for (int fois = 0; fois < 2; fois++) {  // first output (case 1), then a later one (case 11)
    std::ostringstream apres;
    e.el->AfficheVarDual(apres, tab);
    const std::string s = apres.str();
    EXPECT_EQ(s.substr(0, banniere.size()), banniere);
    EXPECT_EQ(Occurrences_affichage(s, "\nContraintes Cauchy dans repere global"), 8);
    const std::vector<double> x = Ligne1_Cauchy(s, s.find("\n       Sig11     "));  // point 1
    ASSERT_EQ(x.size(), 3u);
    for (int j = 0; j < 3; j++) EXPECT_NEAR(x[j], S[0][j], 1e-9) << fois << " " << j;
  }
}

TEST(AffichagePremier, ApresUnResiduExpliciteLaMetriqueExpliciteSert)
{
  Element1 e(Genres()[2], Distordu);  // Hexa_cm27pti, 27 points
  ASSERT_TRUE(e.el);
  M3 F = Identite();
  F[0][1] = 0.1;
  F[2][2] = 0.97;
  e.Deforme(F);
  e.el->CalculResidu_tdt(e.pa);
  const M3 S = Contrainte_Hooke(F, E_essai, nu_essai);
  Tableau<std::string> tab(1);
  tab(1) = "Cauchy_global";
  std::ostringstream sort;
  e.el->AfficheVarDual(sort, tab);
  const std::string s = sort.str();
  EXPECT_NE(s.find(" Element Hexa_cm27pti (hexaedre trilineaire 27 pt d'integration) "), std::string::npos);
  ASSERT_EQ(Occurrences_affichage(s, "\nContraintes Cauchy dans repere global"), 27);
  const std::vector<double> x = Ligne1_Cauchy(s, s.rfind("\n       Sig11     "));  // the last point
  ASSERT_EQ(x.size(), 3u);
  for (int j = 0; j < 3; j++) EXPECT_NEAR(x[j], S[0][j], 1e-9) << j;
}

}  // namespace
