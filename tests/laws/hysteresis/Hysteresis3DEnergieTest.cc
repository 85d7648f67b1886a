// HYSTERESIS_3D, its energies along loops: the work of each step is the trapezoid of the
// stresses it returns, the dissipation only grows, and over a loop closed at the end of a step
// the elastic energy comes back to its value at the same state, the loop's area dissipated;
// past the loop the equivalent strain and the energies are those of the path without it.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Hysteresis3DEssai.h"
#include "frame/ParaGlob.h"

TEST(Hysteresis3DEnergie, BouclesFermees)
{
  ParaGlob para(3);
  const double Q0 = 200.;
  struct Chargement
  {
    const char* nom;
    kvtest::Mat3 (*increment)(double);
  };
  const Chargement chargements[] = {{"cisaillement", Cisaillement}, {"traction", Traction}};
  struct Cas
  {
    const char* nom;
    std::vector<double> chemin;  // the deviatoric strains reached leg by leg
    int pas;                     // steps per leg
    int fermeture;               // the leg whose end closes the loop of the leg before, or -1
  };
  const Cas cas[] = {
      {"un pas par branche, fermeture en fin de pas", {0.3, 0.15, 0.3, 0.45}, 1, 2},
      {"petits pas, fermeture en fin de pas", {0.3, 0.15, 0.3, 0.45}, 40, 2},
      {"un pas par branche, fermeture dans le pas", {0.3, 0.15, 0.45}, 1, -1},
      {"petits pas, fermeture dans un pas", {0.3, 0.15, 0.4}, 7, -1},
      {"deux boucles dans le pas", {0.3, 0.15, 0.25, 0.2, 0.45}, 1, -1},
  };
  for (const char* resolution : {"1", "2"})
    for (const char* memoire : {"", " niveau_bascule_fct_aide_ 0."})
      for (const Chargement& ch : chargements)
        for (const Cas& c : cas)
        {
          SCOPED_TRACE(std::string(ch.nom) + ", " + c.nom + ", resolution " + resolution +
                       (*memoire ? ", fct aide" : ""));
          const std::string reglage = std::string(" avec_parametres_de_reglage_\n type_de_resolution_ ") +
                                      resolution +
                                      " tolerance_residu_ 1.e-9 tolerance_residu_rel_ 1.e-12 erreurAbsolue_ 1.e-8"
                                      " erreurRelative_ 1.e-8 nb_maxInvCoinSurUnPas_ 10" + memoire +
                                      "\n fin_parametres_reglage_Hysteresis_\n";
          LoiH3DLue l("np= 1 mu= 1000 Qzero= 200" + reglage);
          l.Lit();
          // the path without its loop (legs k - 1 and k), in the same steps
          PointH3D sans_boucle(l.loi);
          if (c.fermeture > 0)
          {
            double e = 0.;
            for (size_t j = 0; j < c.chemin.size(); ++j)
            {
              if (static_cast<int>(j) == c.fermeture - 1 || static_cast<int>(j) == c.fermeture)
                continue;
              const double h = (c.chemin[j] - e) / c.pas;
              for (int i = 0; i < c.pas; ++i) sans_boucle.Pas(ch.increment(h));
              e = c.chemin[j];
            }
          }
          PointH3D pt(l.loi);
          // sigma : delta eps of the point (symmetric tensors of the orthonormal point)
          auto travail = [&](const Tenseur3HH& s0, const Tenseur3HH& s1, const kvtest::Mat3& d) {
            double w = 0.;
            for (int i = 1; i <= 3; ++i)
              for (int j = 1; j <= 3; ++j) w += 0.5 * (s0(i, j) + s1(i, j)) * d[i - 1][j - 1];
            return w;
          };
          double e = 0., W = 0., parcours = 0.;
          std::vector<double> elastique, dissipee, W_fin;  // at the end of each leg
          for (double x : c.chemin)
          {
            const double h = (x - e) / c.pas;
            for (int i = 0; i < c.pas; ++i)
            {
              const Tenseur3HH avant = pt.sig;
              const double d_avant = pt.energ.DissipationPlastique();
              const kvtest::Mat3 d = ch.increment(h);
              pt.Pas(d);
              W += travail(avant, pt.sig, d);
              parcours += std::fabs(h);
              // the work of the nodal forces over the step, to rounding
              ASSERT_NEAR(pt.energ.EnergieElastique() + pt.energ.DissipationPlastique(), W, 1.e-12 * Q0 * parcours);
              // the dissipation does not decrease
              EXPECT_GE(pt.energ.DissipationPlastique(), d_avant - 1.e-12 * Q0 * parcours);
            }
            e = x;
            elastique.push_back(pt.energ.EnergieElastique());
            dissipee.push_back(pt.energ.DissipationPlastique());
            W_fin.push_back(W);
          }
          if (c.fermeture > 0)
          {
            // the state at the end of leg k is that at the end of leg k - 2: the elastic energy is
            // back, and the loop's area (the trapezoids of its steps) dissipated. The law's
            // dissipation is summed over its sub-steps, each to its solve's tolerance on the
            // stress (1e-8 of Q0 at most) over the strain of the loop.
            const int k = c.fermeture;
            const double aire = W_fin[k] - W_fin[k - 2];
            const double tol = 1.e-7 * Q0 * 2. * std::fabs(c.chemin[k] - c.chemin[k - 1]);
            EXPECT_NEAR(elastique[k], elastique[k - 2], tol);
            EXPECT_NEAR(dissipee[k] - dissipee[k - 2], aire, tol);
            // and the path goes on as if the loop had never been opened: its equivalent strain
            // and the energies of the legs after it are those of the path without it
            EXPECT_NEAR(pt.Etat().def_equi_at, sans_boucle.Etat().def_equi_at, 1.e-9 * parcours);
            EXPECT_NEAR(pt.energ.EnergieElastique(), sans_boucle.energ.EnergieElastique(), tol);
            EXPECT_NEAR(dissipee.back() - dissipee[k], sans_boucle.energ.DissipationPlastique() - dissipee[k - 2],
                        tol);
          }
        }
}

// Qzero a curve of the equivalent strain: a loop closed at the end of a step takes the point back
// to the state where it opened, its equivalent strain included, so the stress past it is that of
// the path without the loop, in the same steps.
TEST(Hysteresis3DEnergie, DeformationEquivalenteApresLaBoucle)
{
  ParaGlob para(3);
  const double Q0 = 200.;
  for (const char* resolution : {"1", "2"})
    for (const char* memoire : {"", " niveau_bascule_fct_aide_ 0."})
      for (int pas : {1, 40})
      {
        SCOPED_TRACE(std::string("resolution ") + resolution + (*memoire ? ", fct aide" : "") + ", " +
                     std::to_string(pas) + " pas par branche");
        const std::string reglage = std::string(" avec_parametres_de_reglage_\n type_de_resolution_ ") + resolution +
                                    " tolerance_residu_ 1.e-9 tolerance_residu_rel_ 1.e-12 erreurAbsolue_ 1.e-8"
                                    " erreurRelative_ 1.e-8 nb_maxInvCoinSurUnPas_ 10" + memoire +
                                    "\n fin_parametres_reglage_Hysteresis_\n";
        LoiH3DLue l("np= 1. mu= 1000. Qzero= 200. avec_defEquivalente\n"
                    " Qzero_defEqui= COURBEPOLYNOMIALE\n debut_coef= 1. 2. fin_coef\n" + reglage);
        l.Lit();
        ASSERT_TRUE(l.loi.Avec_defEquivalente());
        auto fin = [&](const std::vector<double>& chemin, double& def_equi) {
          PointH3D pt(l.loi);
          double e = 0.;
          for (double x : chemin)
          {
            for (int i = 0; i < pas; ++i) pt.Pas(Cisaillement((x - e) / pas));
            e = x;
          }
          def_equi = pt.Etat().def_equi_at;
          return pt.sig(1, 2) * std::sqrt(2.);
        };
        double d_boucle = 0., d_sans = 0.;
        const double avec = fin({0.3, 0.15, 0.3, 0.45}, d_boucle);
        const double sans = fin({0.3, 0.45}, d_sans);
        EXPECT_NEAR(d_boucle, d_sans, 1.e-9);
        // the solves' tolerances (1e-9 of Q0 for the Newton, 1e-8 absolute for Runge-Kutta) and
        // the closure placed to them
        EXPECT_NEAR(avec, sans, 1.e-7 * Q0);
      }
}
