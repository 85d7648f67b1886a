// Plane-stress and plane-strain Maxwell laws against the 3D law with their condition: the
// 2D stress equals the 3D one computed with the thickness rate and strain of the record
// (plane stress, where sigma33 is then 0) or with eps33 = D33 = 0 and the out-of-plane
// stress of the record (plane strain, sigma33 that of the record), over steps committed one
// after the other; the elastic limits; the equivalent modulus; the implicit variations
// against central differences; a vanishing step; the restart of the laws and of their
// point records; the energies of every member against the compliance of Hooke.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>

#include "AppelsLoiEssai.h"
#include "DeformationVide.h"
#include "FichierCourbes.h"
#include "GabaritConsole.h"
#include "RepertoireTemporaire.h"
#include "MaxwellEssai.h"
#include "PointMetriqueEssai.h"
#include "PointMetriqueEssaiN.h"
#include "frame/UtilLecture.h"
#include "laws/viscous/Loi_maxwell1D.h"
#include "laws/viscous/Loi_maxwell2D_C.h"
#include "laws/viscous/Loi_maxwell2D_D.h"
#include "laws/viscous/Loi_maxwell3D.h"
#include "points/EnergieMeca.h"
#include "quantities/Tab_Grandeur_scalaire.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "tensors/ordre2/Tenseur2HH.h"
#include "tensors/ordre2/Tenseur3HH.h"

using kvtest::Mat3;
using maxwell_essai::Pas;
using maxwell_essai::Point;
using P2 = kvtest::PointMetriqueEssaiN<2>;
using Mat2 = P2::Mat;

namespace {

const Mat2 G2_INIT = {{{1.0, 0.1}, {0.2, 0.9}}};
const Mat2 G2_T = {{{1.02, 0.11}, {0.18, 0.93}}};
const Mat2 G2_DEF = {{{1.05, 0.12}, {0.17, 0.95}}};

Mat3 Bloc3_mx(const Mat2& a)
{
  return {{{a[0][0], a[0][1], 0.}, {a[1][0], a[1][1], 0.}, {0., 0., 1.}}};
}

// The state at t of a 2D point: metric of the base G2_T, a stress at t, the rate
// (eps - eps_t)/dt scaled by taux.
void Etat2_mx(P2& p, const Mat2& sig_t, double dt)
{
  const Mat2 gB = P2::Gram(G2_T), gH = P2::Inverse(gB), GB = P2::Gram(p.G);
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= i; ++j)
    {
      p.gijBB_t.Coor(i, j) = gB[i - 1][j - 1];
      p.gijHH_t.Coor(i, j) = gH[i - 1][j - 1];
      const double eps_t = 0.5 * (gB[i - 1][j - 1] - GB[i - 1][j - 1]);
      p.delta_epsBB.Coor(i, j) = p.epsBB(i, j) - eps_t;
      p.DepsBB.Coor(i, j) = p.delta_epsBB(i, j) / dt;
      p.sigHH_t.Coor(i, j) = sig_t[i - 1][j - 1];
    }
}

// The 3D point of the same state, the third direction of unit metric carrying D33, eps33
// and the stress s33 at t.
void Etat3_mx(kvtest::PointMetriqueEssai& q, const P2& p, double D33, double eps33, double s33)
{
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= i; ++j)
    {
      const bool plan = i <= 2 && j <= 2;
      q.gijBB_t.Coor(i, j) = plan ? p.gijBB_t(i, j) : (i == j ? 1. : 0.);
      q.gijHH_t.Coor(i, j) = plan ? p.gijHH_t(i, j) : (i == j ? 1. : 0.);
      q.sigHH_t.Coor(i, j) = plan ? p.sigHH_t(i, j) : (i == j ? s33 : 0.);
      q.DepsBB.Coor(i, j) = plan ? p.DepsBB(i, j) : (i == j ? D33 : 0.);
      q.epsBB.Coor(i, j) = plan ? p.epsBB(i, j) : (i == j ? eps33 : 0.);
    }
}

const char* const options_2D[] = {
    " E= 1000. nu= 0.25 mu= 400. type_derivee -1",
    " E= 1000. nu= 0.25 mu= 400. type_derivee 0",
    " E= 1000. nu= 0.25 mu= 400. type_derivee 1",
    " E= 1000. nu= 0.25 mu= 400. mu_p= 300. type_derivee 0",
    " E= 1000. nu= 0.25 mu= 400. mu_p= 300. type_derivee 1",
};

}  // namespace

// Over five committed steps of a stretching 2D point: plane stress gives the 3D stress of
// its thickness rate and strain, with sigma33 = 0; plane strain the 3D stress with
// eps33 = D33 = 0, with sigma33 in the record.
TEST(Maxwell2D, ContreLaLoi3DAvecLaCondition)
{
  const double dt = 0.2;
  Pas pas(dt);
  for (const char* opt : options_2D)
    for (int membre = 0; membre < 2; ++membre)
    {
      std::unique_ptr<maxwell_essai::LoiLue<Loi_maxwell2D_C>> lc;
      std::unique_ptr<maxwell_essai::LoiLue<Loi_maxwell2D_D>> ld;
      Loi_comp_abstraite* loi2 = nullptr;
      if (membre == 0)
      {
        lc = std::make_unique<maxwell_essai::LoiLue<Loi_maxwell2D_C>>(std::string(opt) + "\nfin_coeff_MAXWELL2D_C\n",
                                                                      "MAXWELL2D_C");
        loi2 = lc->loi.get();
      }
      else
      {
        ld = std::make_unique<maxwell_essai::LoiLue<Loi_maxwell2D_D>>(std::string(opt) + "\nfin_coeff_MAXWELL2D_D\n",
                                                                      "MAXWELL2D_D");
        loi2 = ld->loi.get();
      }
      maxwell_essai::LoiLue<Loi_maxwell3D> l3(std::string(opt) + "\nfin_coeff_MAXWELL3D\n", "MAXWELL3D");
      Point pt2(*loi2);
      Point pt3(*l3.loi);
      Mat2 sig_t = {{{20., 5.}, {5., -10.}}};
      for (int n = 1; n <= 5; ++n)
      {
        Mat2 g = G2_DEF;
        g[0][0] += 0.01 * n;
        g[1][1] -= 0.005 * n;
        P2 p(G2_INIT, g);
        Etat2_mx(p, sig_t, dt);
        Tenseur2HH sig2;
        kvtest::SigmaLoi(*loi2, p, sig2);
        kvtest::DSigmaLoi(*loi2, p);
        double D33 = 0., eps33 = 0., s33_t = 0., s33 = 0.;
        if (membre == 0)
        {
          const auto& rec = dynamic_cast<Loi_maxwell2D_C::SaveResul_Loi_maxwell2D_C&>(*pt2.rec);
          D33 = rec.Deps33;
          eps33 = rec.eps33;
          // the thickness of the 3D kinematics (Almansi): eps33 = 1/2 (1 - (h0/h)^2),
          // D33 = 1/2 (1 - (h_t/h)^2) / dt
          const double h2 = 1. / (1. - 2. * rec.eps33), ht2 = 1. / (1. - 2. * rec.eps33_t);
          EXPECT_NEAR(D33, 0.5 * (1. - ht2 / h2) / dt, 1e-13);
          EXPECT_NEAR(lc->loi->HsurH0(pt2.rec.get()), std::sqrt(h2), 1e-15);
        }
        else
        {
          const auto& rec = dynamic_cast<Loi_maxwell2D_D::SaveResul_Loi_maxwell2D_D&>(*pt2.rec);
          s33_t = rec.sig33_t;
          s33 = rec.sig33;
        }
        kvtest::PointMetriqueEssai q(Bloc3_mx(G2_INIT), Bloc3_mx(g));
        Etat3_mx(q, p, D33, eps33, s33_t);
        Tenseur3HH sig3;
        kvtest::SigmaLoi(*l3.loi, q, sig3);
        const std::string quoi = std::string(opt) + (membre == 0 ? " CP" : " DP") + " pas " + std::to_string(n);
        for (int i = 1; i <= 2; ++i)
          for (int j = 1; j <= 2; ++j)
          {
            EXPECT_NEAR(sig2(i, j), sig3(i, j), 1e-9 * (1. + std::fabs(sig3(i, j)))) << quoi;
            EXPECT_NEAR(p.sigHH(i, j), sig3(i, j), 1e-9 * (1. + std::fabs(sig3(i, j)))) << quoi;
          }
        if (membre == 0)
        {
          EXPECT_NEAR(sig3(3, 3), 0., 1e-9) << quoi;
        }
        else
        {
          EXPECT_NEAR(s33, sig3(3, 3), 1e-9 * (1. + std::fabs(s33))) << quoi;
        }
        EXPECT_NEAR(sig3(1, 3), 0., 1e-12);
        // the step is accepted
        pt2.rec->TdtversT();
        for (int i = 0; i < 2; ++i)
          for (int j = 0; j < 2; ++j)
            sig_t[i][j] = sig2(i + 1, j + 1);
      }
    }
}

// With a very large viscosity, from zero stress in a fixed orthonormal frame, one step of
// strain eps = D dt gives the plane-stress Hooke stress (and eps33 = -nu/(1-nu) tr eps),
// or the plane-strain one with sigma33 = lambda tr eps.
TEST(Maxwell2D, LimitesElastiques)
{
  const double E = 1000., nu = 0.25, dt = 0.1;
  const Mat2 I2 = {{{1., 0.}, {0., 1.}}};
  const Mat2 eps = {{{0.002, 0.0005}, {0.0005, -0.001}}};
  Pas pas(dt);
  for (int membre = 0; membre < 2; ++membre)
  {
    const std::string bloc = " E= 1000. nu= 0.25 mu= 1e14\n";
    std::unique_ptr<Loi_comp_abstraite> loi;
    if (membre == 0)
    {
      maxwell_essai::LoiLue<Loi_maxwell2D_C> l(bloc + "fin_coeff_MAXWELL2D_C\n", "MAXWELL2D_C");
      loi = std::move(l.loi);
    }
    else
    {
      maxwell_essai::LoiLue<Loi_maxwell2D_D> l(bloc + "fin_coeff_MAXWELL2D_D\n", "MAXWELL2D_D");
      loi = std::move(l.loi);
    }
    Point pt(*loi);
    P2 p(I2, I2);
    p.gijBB_t = p.gijBB;
    p.gijHH_t = p.gijHH;
    for (int i = 1; i <= 2; ++i)
      for (int j = 1; j <= i; ++j)
      {
        p.epsBB.Coor(i, j) = eps[i - 1][j - 1];
        p.DepsBB.Coor(i, j) = eps[i - 1][j - 1] / dt;
      }
    Tenseur2HH sig;
    kvtest::SigmaLoi(*loi, p, sig);
    const double tr = eps[0][0] + eps[1][1];
    if (membre == 0)
    {
      const double c = E / (1. - nu * nu);
      EXPECT_NEAR(sig(1, 1), c * (eps[0][0] + nu * eps[1][1]), 1e-8);
      EXPECT_NEAR(sig(2, 2), c * (eps[1][1] + nu * eps[0][0]), 1e-8);
      EXPECT_NEAR(sig(1, 2), E / (1. + nu) * eps[0][1], 1e-8);
      EXPECT_NEAR(loi->Eps33BH(pt.rec.get()), -nu / (1. - nu) * tr, 1e-12);
    }
    else
    {
      const double lambda = E * nu / ((1. + nu) * (1. - 2. * nu)), deuxG = E / (1. + nu);
      EXPECT_NEAR(sig(1, 1), lambda * tr + deuxG * eps[0][0], 1e-8);
      EXPECT_NEAR(sig(2, 2), lambda * tr + deuxG * eps[1][1], 1e-8);
      EXPECT_NEAR(sig(1, 2), deuxG * eps[0][1], 1e-8);
      EXPECT_NEAR(dynamic_cast<Loi_maxwell2D_D::SaveResul_Loi_maxwell2D_D&>(*pt.rec).sig33, lambda * tr, 1e-8);
    }
  }
}

// Module_young_equivalent of both members: E mu / (E dt + mu), 0 with seule_deviatorique.
TEST(Maxwell2D, ModuleYoungEquivalent)
{
  kvtest::DeformationVide def;
  for (const char* fin : {"fin_coeff_MAXWELL2D_C", "fin_coeff_MAXWELL2D_D"})
    for (bool dev : {false, true})
    {
      const std::string bloc = std::string(" E= 1000. nu= 0.25 mu= 400.") + (dev ? " seule_deviatorique" : "") +
                               "\n" + fin + "\n";
      Pas pas(0.1);
      std::unique_ptr<Loi_comp_abstraite> loi;
      if (std::string(fin).back() == 'C')
      {
        maxwell_essai::LoiLue<Loi_maxwell2D_C> l(bloc, "MAXWELL2D_C");
        loi = std::move(l.loi);
      }
      else
      {
        maxwell_essai::LoiLue<Loi_maxwell2D_D> l(bloc, "MAXWELL2D_D");
        loi = std::move(l.loi);
      }
      EXPECT_NEAR(loi->Module_young_equivalent(TEMPS_tdt, def, nullptr), dev ? 0. : 1000. * 400. / (100. + 400.),
                  1e-10)
          << bloc;
    }
}

// The implicit variations of both members against central differences of the explicit
// stress; in plane stress those of the thickness ratio too (under both measures), which is
// HsurH0's.
TEST(Maxwell2D, VariationsContreDifferencesCentrees)
{
  const double dt = 0.5, h = 1e-6;
  const Mat2 sig_t = {{{30., 8.}, {8., -12.}}};
  const char* const opts[] = {
      " E= 1000. nu= 0.25 mu= 400. type_derivee -1",
      " E= 1000. nu= 0.25 mu= 400. type_derivee 0",
      " E= 1000. nu= 0.25 mu= 400. type_derivee 1",
      " E= 1000. nu= 0.25 mu= 400. mu_p= 300. type_derivee 0",
      " E= 1000. nu= 0.25 mu= 400. mu_p= 300. seule_deviatorique",
      " E= 1000. nu= 0.25 mu= 400. type_derivee 0\nfin_coeff_MAXWELL2D_C\ntype_de_deformation DEFORMATION_LOGARITHMIQUE",
      " E= 1000. nu= 0.25 mu= 400. mu_p= 300.\nfin_coeff_MAXWELL2D_C\n"
      "type_de_deformation DEFORMATION_LOGARITHMIQUE",
      // factor curves: plane strain only (in plane stress the factors are taken at the
      // first estimate of the thickness rate and held in its closed form)
      " E= 1000. nu= 0.25 mu= 400. mu_p= 300. fac_mu_cissionD= lin\n fac_E_cissionD= lin",
      " E= 1000. nu= 0.25 mu= 400. type_derivee 1 fac_mu_Mises_Eps= lin\n fac_E_Mises_Eps= lin",
  };
  Pas pas(dt);
  for (const char* opt : opts)
    for (int membre = 0; membre < 2; ++membre)
    {
      if (membre == 0 && std::string(opt).find("fac_") != std::string::npos)
        continue;
      // the logarithmic rows end their own block (plane stress only)
      const bool log = std::string(opt).find("LOGARITHMIQUE") != std::string::npos;
      if (membre == 1 && log)
        continue;
      // the data (and their named curves) live as long as the law
      const std::string cle = membre == 0 ? "MAXWELL2D_C" : "MAXWELL2D_D";
      maxwell_essai::Donnees d(cle, std::string(opt) + (log ? "\n" : "\nfin_coeff_" + cle + "\n"));
      std::unique_ptr<Loi_comp_abstraite> loi;
      if (membre == 0)
        loi = std::make_unique<Loi_maxwell2D_C>();
      else
        loi = std::make_unique<Loi_maxwell2D_D>();
      d.Lit(*loi);
      Point pt(*loi);
      if (membre == 1)
        dynamic_cast<Loi_maxwell2D_D::SaveResul_Loi_maxwell2D_D&>(*pt.rec).sig33_t = 7.;
      else
      {
        auto& rec = dynamic_cast<Loi_maxwell2D_C::SaveResul_Loi_maxwell2D_C&>(*pt.rec);
        rec.eps33_t = -0.01;
        rec.Deps33_t = -0.02;
      }
      P2 p(G2_INIT, G2_DEF);
      Etat2_mx(p, sig_t, dt);
      if (membre == 0)
      {
        ASSERT_EQ(loi->Type_de_deformation(), log ? DEFORMATION_LOGARITHMIQUE : DEFORMATION_STANDART) << opt;
      }
      for (int r = 1; r <= 4; ++r)
      {
        Tenseur2HH plus, moins;
        p.Bouge(r, h);
        Etat2_mx(p, sig_t, dt);
        kvtest::SigmaLoi(*loi, p, plus);
        const double h_plus = loi->HsurH0(pt.rec.get());
        p.Bouge(r, -2. * h);
        Etat2_mx(p, sig_t, dt);
        kvtest::SigmaLoi(*loi, p, moins);
        const double h_moins = loi->HsurH0(pt.rec.get());
        p.Bouge(r, h);
        Etat2_mx(p, sig_t, dt);
        // an explicit computation leaves no variation of the ratio
        EXPECT_EQ(loi->d_Rapport_epaisseur(pt.rec.get()), nullptr) << opt;
        kvtest::DSigmaLoi(*loi, p);
        if (membre == 0)
        {
          double rapport = 0., pente = 0.;
          ASSERT_TRUE(loi->Rapport_epaisseur(pt.rec.get(), rapport, pente)) << opt;
          EXPECT_EQ(rapport, loi->HsurH0(pt.rec.get())) << opt;
          const Vecteur* d_h = loi->d_Rapport_epaisseur(pt.rec.get());
          ASSERT_NE(d_h, nullptr) << opt;
          ASSERT_EQ(d_h->Taille(), 4) << opt;
          // the ratio is of order 1: the differences hold it to its rounding over h, 1e-10
          const double fd = (h_plus - h_moins) / (2. * h);
          EXPECT_GT(std::fabs(fd), 1e-3) << opt << " ddl " << r;
          EXPECT_NEAR((*d_h)(r), fd, 1e-8) << opt << " ddl " << r;
        }
        for (int i = 1; i <= 2; ++i)
          for (int j = 1; j <= 2; ++j)
          {
            const double fd = (plus(i, j) - moins(i, j)) / (2. * h);
            EXPECT_NEAR((*p.d_sigHH(r))(i, j), fd, 1e-5 * (1. + std::fabs(fd)))
                << opt << (membre == 0 ? " CP" : " DP") << " ddl " << r << " (" << i << j << ")";
          }
      }
    }
}

// A step of vanishing length in plane stress: the thickness rate and strain of t and the
// transported stress stay, finite, for both entries.
TEST(Maxwell2D, PasNulEnContraintesPlanes)
{
  for (const char* opt : {" E= 1000. nu= 0.25 mu= 400.", " E= 1000. nu= 0.25 mu= 400. mu_p= 300."})
  {
    maxwell_essai::LoiLue<Loi_maxwell2D_C> l(std::string(opt) + "\nfin_coeff_MAXWELL2D_C\n", "MAXWELL2D_C");
    Point pt(*l.loi);
    auto& rec = dynamic_cast<Loi_maxwell2D_C::SaveResul_Loi_maxwell2D_C&>(*pt.rec);
    rec.eps33_t = -0.003;
    rec.Deps33_t = -0.01;
    Pas pas(0.);
    const Mat2 I2 = {{{1., 0.}, {0., 1.}}};
    P2 p(I2, I2);
    p.gijBB_t = p.gijBB;
    p.gijHH_t = p.gijHH;
    p.sigHH_t.Coor(1, 1) = 12.;
    p.sigHH_t.Coor(1, 2) = 3.;
    p.sigHH_t.Coor(2, 2) = -4.;
    p.DepsBB.Coor(1, 1) = 0.1;
    Tenseur2HH sig;
    EnergieMeca energ, energ_t(1.5, 0., 0.25);
    double K = 0., G = 0.;
    kvtest::SigmaLoi(*l.loi, p, sig, energ, K, G, energ_t);
    for (int i = 1; i <= 2; ++i)
      for (int j = 1; j <= 2; ++j)
        EXPECT_NEAR(sig(i, j), p.sigHH_t(i, j), 1e-12) << opt;
    EXPECT_EQ(rec.eps33, -0.003);
    EXPECT_EQ(rec.Deps33, -0.01);
    EXPECT_EQ(energ.DissipationVisqueuse(), 0.25);
    kvtest::DSigmaLoi(*l.loi, p);
    for (int r = 1; r <= 4; ++r)
      for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 2; ++j)
          EXPECT_TRUE(std::isfinite((*p.d_sigHH(r))(i, j)));
  }
}

// The point records: written at t, read back into t and t+dt, so that a commit right after
// a restart keeps them; the thickness ratio of a restarted point is that of its strain.
TEST(Maxwell2D, RepriseDesPoints)
{
  {
    Loi_maxwell2D_C::SaveResul_Loi_maxwell2D_C rec;
    rec.eps33_t = -0.0123456789012345;
    rec.Deps33_t = 0.25;
    std::ostringstream s;
    rec.Ecriture_base_info(s, 2);
    EXPECT_EQ(s.str().find("  eps33_t "), 0u);
    Loi_maxwell2D_C::SaveResul_Loi_maxwell2D_C relu;
    std::istringstream ent(s.str());
    relu.Lecture_base_info(ent, 2);
    EXPECT_EQ(relu.eps33_t, rec.eps33_t);
    EXPECT_EQ(relu.eps33, rec.eps33_t);
    EXPECT_EQ(relu.Deps33, 0.25);
    Loi_maxwell2D_C loi;
    // the Almansi thickness strain of the default measure: h/h0 = 1/sqrt(1 - 2 eps33)
    EXPECT_DOUBLE_EQ(loi.HsurH0(&relu), 1. / std::sqrt(1. - 2. * rec.eps33_t));
    relu.TdtversT();
    EXPECT_EQ(relu.eps33_t, rec.eps33_t);
  }
  {
    Loi_maxwell2D_D::SaveResul_Loi_maxwell2D_D rec;
    rec.sig33_t = 123.456789012345678;
    std::ostringstream s;
    rec.Ecriture_base_info(s, 2);
    Loi_maxwell2D_D::SaveResul_Loi_maxwell2D_D relu;
    std::istringstream ent(s.str());
    relu.Lecture_base_info(ent, 2);
    EXPECT_EQ(relu.sig33, rec.sig33_t);
    relu.TdtversT();
    EXPECT_EQ(relu.sig33_t, rec.sig33_t);
  }
}

// The law records of both members read back into the same parameters and are written again
// the same; the 2D members write no display level; their first word is checked.
TEST(Maxwell2D, RepriseDesLois)
{
  const char* const blocs[] = {
      " E= 100. nu= 0.3 mu= 4. mu_p= 5.5 seule_deviatorique",
      " E= 100. nu= 0.3 depend_cristalinite_\n nc= 0.3452 tauStar= 11280 D1= 2.78e14 D2= -15\n"
      " D3= 1.4e-7 A1= 29.94 At2= 51.6 C1= 2171 volumique_visqueux_ crista_aux_noeuds_\n fac_E_cissionD= lin",
      " E= E_thermo_dependant_ c2\n nu= 0.3 mu= 4. type_derivee 0",
  };
  for (const char* b : blocs)
  {
    {
      maxwell_essai::LoiLue<Loi_maxwell2D_C> l(std::string(b) + "\nfin_coeff_MAXWELL2D_C\n", "MAXWELL2D_C");
      const std::string texte = maxwell_essai::Reprise(*l.loi);
      EXPECT_EQ(texte.find(" maxwell2D_C "), 0u);
      Loi_maxwell2D_C relue;
      std::istringstream ent(texte);
      kvtest::CaptureCout([&] { relue.Lecture_base_info_loi(ent, 1, l.d.refs, l.d.courbes, l.d.fonctions); });
      EXPECT_EQ(maxwell_essai::Reprise(relue), texte) << b;
      EXPECT_EQ(relue.Volumique_visqueux(), l.loi->Volumique_visqueux());
      EXPECT_EQ(relue.Crista_aux_noeuds(), l.loi->Crista_aux_noeuds());
    }
    {
      maxwell_essai::LoiLue<Loi_maxwell2D_D> l(std::string(b) + "\nfin_coeff_MAXWELL2D_D\n", "MAXWELL2D_D");
      const std::string texte = maxwell_essai::Reprise(*l.loi);
      EXPECT_EQ(texte.find(" maxwell2D_D "), 0u);
      Loi_maxwell2D_D relue;
      std::istringstream ent(texte);
      kvtest::CaptureCout([&] { relue.Lecture_base_info_loi(ent, 1, l.d.refs, l.d.courbes, l.d.fonctions); });
      EXPECT_EQ(maxwell_essai::Reprise(relue), texte) << b;
      EXPECT_EQ(relue.Existe_mu_p(), l.loi->Existe_mu_p());
      EXPECT_EQ(relue.Param_crista(2), l.loi->Param_crista(2));
    }
  }
  LesCourbes1D courbes;
  LesFonctions_nD fonctions{&courbes};
  LesReferences refs;
  Loi_maxwell2D_C c;
  std::istringstream faux(" maxwell3D type_derivee 0");
  KV_EXPECT_STOP(c.Lecture_base_info_loi(faux, 1, refs, courbes, fonctions),
                 "erreur en lecture de la loi : maxwell2D_C, on attendait le mot cle : maxwell2D_C");
}

// The reading variants of the 2D members: the nu= error without the word read, the
// warning of a bad derivative with the member's name, the end keyword.
TEST(Maxwell2D, LectureVariantes)
{
  const struct
  {
    const char* cle;
    const char* bloc;
    const char* message;
    bool erreur;
  } cas[] = {
      {"MAXWELL2D_C", " E= 100. nuu= 0.3\n", "on aurait du lire le mot nu=", true},
      {"MAXWELL2D_D", " E= 100. nu= 0.3 mu= 4. type_derivee 3\nfin_coeff_MAXWELL2D_D\n",
       "le type de derivee indique pour la loi de maxwell2D_D:  3 n'est pas acceptable", false},
      {"MAXWELL2D_C", " E= 100. nu= 0.3 mu= 4. type_derivee 3\nfin_coeff_MAXWELL2D_C\n",
       " qui correspond \u00e0 la derivee de lie deux fois covariantes", false},
      {"MAXWELL2D_D", " E= 100. nu= 0.3 mu= 4.\nfin_coeff_MAXWELL3D\n", "fin_coeff_MAXWELL2D_D", true},
  };
  for (const auto& c : cas)
  {
    maxwell_essai::Donnees d(c.cle, c.bloc);
    std::unique_ptr<Maxwell_commun> loi;
    if (std::string(c.cle) == "MAXWELL2D_C")
      loi = std::make_unique<Loi_maxwell2D_C>();
    else
      loi = std::make_unique<Loi_maxwell2D_D>();
    std::string sortie;
    const bool leve = kvtest::Leve<UtilLecture::ErrNouvelleDonnee>(
        [&] { loi->LectureDonneesParticulieres(d.f.lecteur.get(), d.courbes, d.fonctions); }, &sortie);
    EXPECT_EQ(leve, c.erreur) << c.bloc;
    EXPECT_NE(sortie.find(c.message), std::string::npos) << c.bloc << "\nprinted: " << sortie;
    if (c.erreur && std::string(c.message) == "on aurait du lire le mot nu=")
    {
      EXPECT_EQ(sortie.find("et on a lue"), std::string::npos);
    }
    if (!c.erreur)
    {
      EXPECT_EQ(loi->Type_derivee(), -1);
    }
  }
}

// Plane stress restarted from its records goes on along the same path as the law that was
// not stopped, digit for digit: the thickness strain of t comes back with the point.
TEST(Maxwell2D, RepriseContinueLeMemeChemin)
{
  const double dt = 0.2;
  Pas pas(dt);
  maxwell_essai::LoiLue<Loi_maxwell2D_C> a(" E= 1000. nu= 0.25 mu= 400. type_derivee 0\nfin_coeff_MAXWELL2D_C\n",
                                           "MAXWELL2D_C");
  Point pa(*a.loi);
  auto pas_de = [&](Loi_comp_abstraite& loi, int n, const Mat2& sig_t, Mat2& sig) {
    Mat2 g = G2_DEF;
    g[0][0] += 0.02 * n;
    g[1][0] -= 0.01 * n;
    P2 p(G2_INIT, g);
    Etat2_mx(p, sig_t, dt);
    kvtest::DSigmaLoi(loi, p);
    for (int i = 0; i < 2; ++i)
      for (int j = 0; j < 2; ++j)
        sig[i][j] = p.sigHH(i + 1, j + 1);
  };
  Mat2 t_a{}, sig_a{};
  for (int n = 1; n <= 3; ++n)
  {
    pas_de(*a.loi, n, t_a, sig_a);
    pa.rec->TdtversT();
    t_a = sig_a;
  }
  Loi_maxwell2D_C b;
  Point pb = maxwell_essai::Reprend(a, pa, b);
  EXPECT_EQ(b.HsurH0(pb.rec.get()), a.loi->HsurH0(pa.rec.get()));
  EXPECT_NE(b.HsurH0(pb.rec.get()), 1.);
  Mat2 t_b = t_a, sig_b{};
  for (int n = 4; n <= 6; ++n)
  {
    a.loi->IndiqueSaveResult(pa.rec.get());
    pas_de(*a.loi, n, t_a, sig_a);
    b.IndiqueSaveResult(pb.rec.get());
    pas_de(b, n, t_b, sig_b);
    for (int i = 0; i < 2; ++i)
      for (int j = 0; j < 2; ++j)
        EXPECT_EQ(sig_b[i][j], sig_a[i][j]) << n;
    EXPECT_EQ(b.Eps33BH(pb.rec.get()), a.loi->Eps33BH(pa.rec.get()));
    pa.rec->TdtversT();
    pb.rec->TdtversT();
    t_a = sig_a;
    t_b = sig_b;
  }
}

// The command template of each member of the family, standard and exhaustive: the example
// values fill a fresh law, which is then complete, and the data lines of the template read
// back as a block of the law (with a curve of the factor's name defined).
TEST(Maxwell2D, ModeleDeCommandeDeLaFamille)
{
  const char* const cles[] = {"MAXWELL3D", "MAXWELL2D_C", "MAXWELL2D_D", "MAXWELL1D"};
  for (const char* cle : cles)
    for (const char* reponse : {"o\n", "n\n"})
    {
      auto neuve = [cle]() -> std::unique_ptr<Loi_comp_abstraite> {
        const std::string c = cle;
        if (c == "MAXWELL3D")
          return std::make_unique<Loi_maxwell3D>();
        if (c == "MAXWELL2D_C")
          return std::make_unique<Loi_maxwell2D_C>();
        if (c == "MAXWELL2D_D")
          return std::make_unique<Loi_maxwell2D_D>();
        return std::make_unique<Loi_maxwell1D>();
      };
      std::unique_ptr<Loi_comp_abstraite> loi = neuve();
      RepertoireTemporaire rep;
      const GabaritConsole g = Execute_gabarit(reponse, [&](UtilLecture& lec) { loi->Info_commande_LoisDeComp(lec); });
      EXPECT_EQ(g.sorties, 0) << cle;
      EXPECT_NE(g.fichier.find(std::string("fin_coeff_") + cle), std::string::npos) << cle << g.fichier;
      int verdict = -1;
      kvtest::CaptureCout([&] { verdict = loi->TestComplet(); });
      EXPECT_EQ(verdict, 1) << cle;
      // the data lines of the template
      std::istringstream lignes(g.fichier);
      std::string ligne, bloc;
      while (std::getline(lignes, ligne))
      {
        const auto debut = ligne.find_first_not_of(" ");
        if (debut != std::string::npos && ligne[debut] != '#')
          bloc += ligne + "\n";
      }
      FichierCourbes f("les_courbes_1D\ncourbe_fac_mu_cissionD COURBEPOLYNOMIALE\n debut_coef= 1. fin_coef\n"
                       "materiaux\nmat " + std::string(cle) + "\n" + bloc + "suite\n");
      LesCourbes1D courbes;
      LesFonctions_nD fonctions{&courbes};
      kvtest::CaptureCout([&] { courbes.Lecture(*f.lecteur); });
      while (f.lecteur->ligne_filtree.find(cle) == std::string::npos)
        f.lecteur->NouvelleDonnee();
      f.lecteur->NouvelleDonnee();
      std::unique_ptr<Loi_comp_abstraite> relue = neuve();
      bool ok = true;
      kvtest::CaptureCout([&] {
        try
        {
          relue->LectureDonneesParticulieres(f.lecteur.get(), courbes, fonctions);
        }
        catch (UtilLecture::ErrNouvelleDonnee&)
        {
          ok = false;
        }
      });
      EXPECT_TRUE(ok) << cle << "\n" << bloc;
      EXPECT_EQ(f.lecteur->ligne_filtree.find("suite"), 0u) << cle << "\n" << bloc;
    }
}

// The particular quantities: E_YOUNG, NU_YOUNG, MU_VISCO, MU_VISCO_SPHERIQUE of a 3D point
// record, DEF_EPAISSEUR and D_EPAISSEUR of a plane-stress one; a second law of the same
// material adds one slot to each.
TEST(Maxwell2D, GrandeursParticulieres)
{
  Loi_maxwell3D l3;
  Loi_maxwell3D::SaveResulLoi_maxwell3D r3;
  r3.E_tdt = 1000.;
  r3.nu_tdt = 0.25;
  r3.mu_tdt = 400.;
  r3.mu_p_tdt = 300.;
  List_io<TypeQuelconque> liste;
  l3.ListeGrandeurs_particulieres(false, liste);
  l3.ListeGrandeurs_particulieres(false, liste);
  ASSERT_EQ(liste.size(), 4u);
  std::list<int> decal(4, 0);
  l3.Grandeur_particuliere(false, liste, &r3, decal);
  r3.mu_tdt = 500.;
  l3.Grandeur_particuliere(false, liste, &r3, decal);
  EXPECT_EQ(decal, (std::list<int>{2, 2, 2, 2}));
  const double attendu[4][2] = {{1000., 1000.}, {0.25, 0.25}, {400., 500.}, {300., 300.}};
  int k = 0;
  for (const TypeQuelconque& q : liste)
  {
    const auto& tab = dynamic_cast<const Tab_Grandeur_scalaire_double&>(*q.Const_Grandeur_pointee());
    ASSERT_EQ(tab.Taille(), 2);
    EXPECT_EQ(tab.GrandeurNumOrdre(1), attendu[k][0]) << k;
    EXPECT_EQ(tab.GrandeurNumOrdre(2), attendu[k][1]) << k;
    ++k;
  }
  Loi_maxwell2D_C lc;
  Loi_maxwell2D_C::SaveResul_Loi_maxwell2D_C rc;
  rc.eps33 = -0.002;
  rc.Deps33 = -0.01;
  List_io<TypeQuelconque> lcp;
  lc.ListeGrandeurs_particulieres(false, lcp);
  ASSERT_EQ(lcp.size(), 2u);
  std::list<int> dc(2, 0);
  lc.Grandeur_particuliere(false, lcp, &rc, dc);
  EXPECT_EQ(dynamic_cast<const Tab_Grandeur_scalaire_double&>(*lcp.front().Const_Grandeur_pointee()).GrandeurNumOrdre(1),
            -0.002);
  EXPECT_EQ(dynamic_cast<const Tab_Grandeur_scalaire_double&>(*lcp.back().Const_Grandeur_pointee()).GrandeurNumOrdre(1),
            -0.01);
}

namespace {

// One step of the law from zero stress at an orthonormal fixed point of dimension N under
// the strain eps (rate eps / dt), by the explicit (0) or implicit (1) entry: the stress with
// its 33 component (that of the plane-strain record, 0 in plane stress) and the energies.
template <class P, int N>
EnergieMeca Pas_depuis_zero(Loi_comp_abstraite& loi, Loi_comp_abstraite::SaveResul& rec, const double (&eps)[3][3],
                            double dt, int entree, double (&sig)[3][3])
{
  std::array<std::array<double, N>, N> I{};
  for (int i = 0; i < N; ++i) I[i][i] = 1.;
  P p(I, I);
  p.gijBB_t = p.gijBB;
  p.gijHH_t = p.gijHH;
  for (int i = 1; i <= N; ++i)
    for (int j = 1; j <= i; ++j)
    {
      p.epsBB.Coor(i, j) = eps[i - 1][j - 1];
      p.delta_epsBB.Coor(i, j) = eps[i - 1][j - 1];
      p.DepsBB.Coor(i, j) = eps[i - 1][j - 1] / dt;
    }
  kvtest::ResultatsLoi r;
  std::unique_ptr<TenseurHH> s(NevezTenseurHH(N));
  if (entree == 0)
    r = kvtest::SigmaLoi(loi, p, *s);
  else
  {
    r = kvtest::DSigmaLoi(loi, p);
    *s = p.sigHH;
  }
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      sig[i][j] = (i < N && j < N) ? (*s)(i + 1, j + 1) : 0.;
  if (auto* d = dynamic_cast<Loi_maxwell2D_D::SaveResul_Loi_maxwell2D_D*>(&rec))
    sig[2][2] = d->sig33;
  return r.energ;
}

}  // namespace

// The energies of one step from zero, every member: the spring holds the elastic strain
// C^-1 sigma of the 3D Hooke law, so its energy is 1/2 sigma : C^-1 sigma, the 33 terms of
// the plane members included; the dashpots took the rest of the strain at the stress of the
// end of the step, so the dissipation is sigma : (eps - C^-1 sigma). With a vanishing
// viscosity the energy is Hooke's 1/2 sigma : eps.
TEST(Maxwell, EnergiesContreLaSouplesseDeHooke)
{
  const double E = 1000., nu = 0.25, dt = 0.1;
  const double eps_plan[3][3] = {{0.002, 0.0005, 0.}, {0.0005, -0.001, 0.}, {0., 0., 0.}};
  const double eps_3D[3][3] = {{0.002, 0.0005, 0.0003}, {0.0005, -0.001, -0.0002}, {0.0003, -0.0002, 0.0007}};
  const char* const membres[] = {"MAXWELL3D", "MAXWELL2D_C", "MAXWELL2D_D"};
  const char* const visco[] = {" mu= 1e14", " mu= 1e14 mu_p= 1e14", " mu= 40.", " mu= 40. mu_p= 30."};
  Pas pas(dt);
  for (int m = 0; m < 3; ++m)
    for (const char* v : visco)
      for (int entree = 0; entree < 2; ++entree)
      {
        const std::string bloc = std::string(" E= 1000. nu= 0.25") + v + "\nfin_coeff_" + membres[m] + "\n";
        std::unique_ptr<Loi_comp_abstraite> loi;
        if (m == 0)
          loi = std::move(maxwell_essai::LoiLue<Loi_maxwell3D>(bloc, membres[m]).loi);
        else if (m == 1)
          loi = std::move(maxwell_essai::LoiLue<Loi_maxwell2D_C>(bloc, membres[m]).loi);
        else
          loi = std::move(maxwell_essai::LoiLue<Loi_maxwell2D_D>(bloc, membres[m]).loi);
        Point pt(*loi);
        double sig[3][3];
        const EnergieMeca en = m == 0 ? Pas_depuis_zero<kvtest::PointMetriqueEssai, 3>(*loi, *pt.rec, eps_3D, dt, entree, sig)
                                      : Pas_depuis_zero<P2, 2>(*loi, *pt.rec, eps_plan, dt, entree, sig);
        const double(&eps)[3][3] = m == 0 ? eps_3D : eps_plan;
        const double tr = sig[0][0] + sig[1][1] + sig[2][2];
        double sCs = 0., se = 0., s2 = 0.;
        for (int i = 0; i < 3; ++i)
          for (int j = 0; j < 3; ++j)
          {
            const double c = (1. + nu) / E * sig[i][j] - (i == j ? nu / E * tr : 0.);
            sCs += sig[i][j] * c;
            se += sig[i][j] * eps[i][j];
            s2 += sig[i][j] * sig[i][j];
          }
        const std::string quoi = std::string(membres[m]) + v + " entree " + std::to_string(entree);
        // the scale of the energies: sigma^2 / E
        const double echelle = s2 / E;
        ASSERT_GT(echelle, 0.) << quoi;
        EXPECT_NEAR(en.EnergieElastique(), 0.5 * sCs, 1e-12 * echelle) << quoi;
        EXPECT_NEAR(en.DissipationVisqueuse(), se - sCs, 1e-12 * echelle) << quoi;
        if (std::string(v).find("1e14") != std::string::npos)
        {
          EXPECT_NEAR(en.EnergieElastique(), 0.5 * se, 1e-9 * echelle) << quoi;
        }
      }
}
