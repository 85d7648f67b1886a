// The diagnostics of the orthotropic laws and of the projection law at a high print level:
// each computation prints the labels of its intermediate quantities, and printing changes
// no value (the law at that level gives the same results, to the bit, as at level 0).

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Ortho2DEssai.h"
#include "OrthoEssai.h"
#include "frame/ParaGlob.h"
#include "laws/orthotropic/Hypo_ortho3D_entrainee.h"
#include "laws/orthotropic/Loi_ortho2D_C_entrainee.h"
#include "laws/orthotropic/Projection_anisotrope_3D.h"
#include "laws/orthotropic/SaveResulLoi_ortho2D_C_entrainee.h"
#include "tensors/ordre2/Tenseur3HH.h"
#include "tensors/ordre4/Tenseur3HHHH.h"

namespace {

// Rows are the base vectors. No two rows are orthogonal (row 1 . row 2 = 0.2 + 0.09 = 0.29), so
// covariant and contravariant components differ and the printed base changes are not trivial.
const Mat3 G_affichage = {{{1.0, 0.1, 0.0}, {0.2, 0.9, 0.1}, {0.0, -0.1, 1.1}}};
// Each entry stays within 0.08 of the one above, which gives a small strain with shear terms.
const Mat3 g_affichage = {{{1.05, 0.12, 0.03}, {0.17, 0.93, 0.08}, {0.02, -0.14, 1.02}}};

// A point of the skew bases whose records give the bases of t+dt and the metric of t, the
// strain increment being the strain.
struct PointAffichage : PointOrtho
{
  // The records receive addresses of the point's own bases and metrics, so the point must stay in
  // place and alive while a computation reads them.
  PointAffichage() : PointOrtho(G_affichage, g_affichage)
  {
    // One address goes to the three records, so the explicit, implicit and user-material
    // computations all see the same bases.
    ex.giB_tdt = ex_expli.giB_tdt = ex_umat.giB_tdt = &giB;
    ex.giH_tdt = ex_expli.giH_tdt = ex_umat.giH_tdt = &giH;
    ex_umat.gijBB_t = &gijBB_t;
    ex_umat.gijHH_t = &gijHH_t;
    // Both increments are filled, so a law written on strain increments gets a non-zero input just
    // as one written on the total strain does.
    DepsBB = epsBB;
    delta_epsBB = epsBB;
  }
};

// The labels each computation prints, whatever the law.
const std::vector<std::string> repere = {"\n  Op_H(1): ", "\n op_H(3):  en absolu ", "\n beta: ",
                                         "\n beta_transpose: ", "\n gamma: ", "\n gamma_transpose: ",
                                         "\n retour dans la base g^i de eps^{ij} :", "\n def eps_ij :"};

// The block of a 3D law with the print level n in its settings.
struct Loi3D
{
  const char* cle;
  // A std::function and not a plain function pointer, because one of the blocks is a lambda with a
  // capture. Taking n as argument lets the two laws compared differ by their print level alone.
  std::function<std::string(int n)> bloc;
  // the labels proper to the law, for the explicit, implicit and user-material computations
  std::vector<std::string> explicite, implicite, umat;
};

// Gives one settings line, for n = 6 " permet_affichage_ 6" and its newline; the blocks put it
// between avec_parametres_de_reglage_ and fin_parametres_reglage_.
std::string Reglage_affichage(int n) { return " permet_affichage_ " + std::to_string(n) + "\n"; }

}  // namespace

// ORTHOELA3D, HYPO_ORTHO3D and PROJECTION_ANISOTROPE_3D at level 6 against level 0, for the
// three computations.
TEST(AffichageOrtho, Lois3D)
{
  // Captured by reference in the projection block below, so it has to be declared before the table
  // and outlive it.
  const std::string projection_fin = "fin_parametres_reglage_\n fin_loi_projection_anisotrope\n";
  // Labels are searched as substrings of the output: a leading newline requires the label to open
  // a printed line, while ", module_loi_interne= " is expected further along a line.
  const Loi3D lois[] = {
      {"ORTHOELA3D",
       [](int n) {
         return std::string(bloc_gabarit) + " nom_repere_associe_ repere1 avec_parametres_de_reglage_\n" +
                Reglage_affichage(n) + " fin_parametres_reglage_\n";
       },
       {"\n eps_p_BB en g^i: ", "\n eps_p_HH en O_p: ", "\n sig_abHH :", "\n epsBB=", " gijBB_tdt= ",
        "\n sighh=", "\n var_vol=", "\n cas_calcul= "},
       {"\n d_beta: ", "\n d_beta_transpose: ", "\n d_gamma: "},
       {"\n  O_H(1): ", "\n giH_0(2): ", "\n giH_tdt(1): ", "\n eps en absolu :", "\n sig_ijHH :",
        "\n sig en absolu :", "\n var_sig_ab_cd_HHBB= ", "\n au final: d_sigma_depsHHHH= "}},
      {"HYPO_ORTHO3D",
       [](int n) {
         return std::string(bloc_gabarit) + " nom_repere_associe_ repere1 avec_parametres_de_reglage_\n" +
                Reglage_affichage(n) + " fin_parametres_reglage_\n";
       },
       {"\n  alpha_H(1): ", "\n delta_eps_BB en g^i: ", "\n delta_eps_p_HH: ", "\n delta_sig_ab_HH :",
        "\n epsBB=", "\n sighh=", "\n module_compressibilite= ", "\n cas_calcul= "},
       {"\n d_beta: ", "\n d_gamma: "},
       {"\n  O_H(1): ", "\n giH_tdt(3): ", "\n delta_eps en absolu :", "\n sig en absolu :",
        "\n var_sig_ab_cd_HHBB= "}},
      {"PROJECTION_ANISOTROPE_3D",
       [&](int n) {
         // The settings come after fin_loi_interne, so the print level belongs to the projection
         // law; the ISOELAS block inside carries none.
         return " TYPE_PROJ_ANISO_ PROJ_ORTHO\n A1= 2 A2= 0.5 A3= 1.5 B12= 0.7 B13= 1.3 B23= 0.9\n"
                " nom_repere_associe_ repere1\n ISOELAS\n 200000 0.3\n fin_loi_interne\n"
                " avec_parametres_de_reglage_\n" +
                Reglage_affichage(n) + projection_fin;
       },
       {"\n  alpha_H(2): ", "\n eps_p_BB: ", "\n sig_abHH :", "\n module_compressibilite= ",
        ", module_loi_interne= ", "\n cas_calcul= "},
       {"\n  O_H(1): ", "\n eps_p_HH en O_p: ", "\n gijHH: ", "\n sighh= en absolue ", "\n d_beta: "},
       {"\n eps_p_BB en g^i: ", "\n eps en absolu :", "\n sighh= en absolue ",
        "\n avant transfert de gene en symetrique: d_sigma_depsHHHH= ", "\n au final: d_sigma_depsHHHH= "}},
  };
  // The frame vectors (r2, r2, 0) and (-r2, r2, 0) have unit length and a zero dot product (-0.5 +
  // 0.5): the material axes are turned by 45 degrees in the plane of the first two axes.
  const double r2 = std::sqrt(0.5);
  for (const Loi3D& l : lois)
  {
    SCOPED_TRACE(l.cle);
    DonneesLoi d0(l.cle, l.bloc(0)), d6(l.cle, l.bloc(6));
    auto muette = d0.Loi<Loi_comp_abstraite>();
    auto bavarde = d6.Loi<Loi_comp_abstraite>();
    // Each law creates its own save, and both get the same frame below, so the print level remains
    // the only difference between the two sides.
    std::unique_ptr<Loi_comp_abstraite::SaveResul> s0(muette->New_et_Initialise());
    std::unique_ptr<Loi_comp_abstraite::SaveResul> s6(bavarde->New_et_Initialise());
    AttacheRepere(*s0, *muette, Coordonnee(r2, r2, 0.), Coordonnee(-r2, r2, 0.));
    AttacheRepere(*s6, *bavarde, Coordonnee(r2, r2, 0.), Coordonnee(-r2, r2, 0.));
    // 0 is the explicit computation, 1 the implicit one, 2 the user-material one. The saves are
    // kept from one pass to the next, and both laws go through the same sequence.
    for (int calcul = 0; calcul < 3; ++calcul)
    {
      SCOPED_TRACE(calcul);
      // Points and tensors are new at each pass, so no stress or tangent of an earlier computation
      // can enter the comparison.
      PointAffichage p0, p6;
      Tenseur3HH sig0, sig6;
      Tenseur3HHHH D0, D6;
      ResOrtho r0, r6;
      // The return type is deduced, so the three helpers must return the same type. Only the
      // user-material call receives D; in the other passes it stays as constructed on both sides.
      auto calcule = [&](Loi_comp_abstraite& loi, PointAffichage& p, Tenseur3HH& sig, Tenseur3HHHH& D) {
        if (calcul == 0)
          return SigmaL(loi, p, sig);
        if (calcul == 1)
          return DSigmaL(loi, p);
        return DSigmaDepsL(loi, p, sig, D, false);
      };
      muette->IndiqueSaveResult(s0.get());
      const std::string rien = kvtest::CaptureCout([&] { r0 = calcule(*muette, p0, sig0, D0); });
      bavarde->IndiqueSaveResult(s6.get());
      const std::string dit = kvtest::CaptureCout([&] { r6 = calcule(*bavarde, p6, sig6, D6); });
      // At level 0 the output must be strictly empty, so a print that does not test the level
      // fails here.
      EXPECT_EQ(rien, "");
      // A copy, since the labels of the law and of the computation are appended to it at each
      // pass.
      std::vector<std::string> attendus = repere;
      const auto& propres = (calcul == 0) ? l.explicite : (calcul == 1) ? l.implicite : l.umat;
      attendus.insert(attendus.end(), propres.begin(), propres.end());
      // The brackets make the newline at the head of a label visible in the failure message, which
      // also shows the whole output.
      for (const std::string& a : attendus) EXPECT_NE(dit.find(a), std::string::npos) << "[" << a << "]\n" << dit;
      // the same values, to the bit
      EXPECT_EQ(r0.K, r6.K);
      EXPECT_EQ(r0.G, r6.G);
      // Exact equality, with no tolerance; a NaN on both sides would fail too, as NaN differs from
      // itself.
      EXPECT_EQ(r0.energ.EnergieElastique(), r6.energ.EnergieElastique());
      for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j)
        {
          EXPECT_EQ(sig0(i, j), sig6(i, j)) << i << j;
          EXPECT_EQ(p0.sigHH(i, j), p6.sigHH(i, j)) << i << j;
          for (int r = 1; r <= 9; ++r) EXPECT_EQ((*p0.d_sigHH(r))(i, j), (*p6.d_sigHH(r))(i, j)) << i << j << r;
          // All 81 components are compared, with no symmetry assumed.
          for (int k = 1; k <= 3; ++k)
            for (int m = 1; m <= 3; ++m) EXPECT_EQ(D0(i, j, k, m), D6(i, j, k, m)) << i << j << k << m;
        }
    }
  }
}

// ORTHOELA2D_C on a skew membrane (initially in the plane of the frame) at level 6 against
// level 0, for the three computations.
TEST(AffichageOrtho, ContraintesPlanes)
{
  // Builds the global settings only if none exist yet; one built here is destroyed at the end of
  // the test, one already present is left alone.
  std::unique_ptr<ParaGlob> para(ParaGlob::param == nullptr ? std::make_unique<ParaGlob>(3) : nullptr);
  auto bloc = [](int n) {
    return std::string(bloc_gabarit_2D) + " nom_repere_associe_ repere1 avec_parametres_de_reglage_\n" +
           Reglage_affichage(n) + " fin_parametres_reglage_\n";
  };
  auto muette = LoiOrtho2D(bloc(0));
  auto bavarde = LoiOrtho2D(bloc(6));
  // The third components are zero here and not in g (0.02 and 0.08), so the deformed membrane
  // leaves its initial plane.
  const Base2 G = {{{1., 0.1, 0.}, {0.2, 0.9, 0.}}};
  const Base2 g = {{{1.05, 0.12, 0.02}, {0.17, 0.93, 0.08}}};
  // Unit vectors (0.36 + 0.64 = 1), orthogonal (-0.48 + 0.48 = 0), lying in the initial plane of
  // the membrane.
  const V3m o1 = {0.6, 0.8, 0.}, o2 = {-0.8, 0.6, 0.};
  // Held by their concrete type, because eps33_tdt is read from them directly after each
  // computation.
  SaveResulLoi_ortho2D_C_entrainee s0, s6;
  Attache2D(s0, *muette, o1, o2);
  Attache2D(s6, *bavarde, o1, o2);
  // Indexed by calcul, so the three lists must keep the order of the branches in calcule:
  // explicit, implicit, user-material.
  const std::vector<std::string> propres[3] = {
      {"\n  alpha_H(1): ", "\n eps_p_BB: ", "\n eps_p_HH: ", "\n sig_abHH :", "\n epsBB=", "\n sighh=",
       "\n var_vol=", "\n cas_calcul= "},
      {"\n eps_p_BB en g^i: ", "\n eps en absolu :", "\n eps_p_HH en g_i: ", "\n sig_ijHH complet :",
       "\n sig en absolu :", "\n eps33= ", "\n d_beta: ", "\n d_gamma: "},
      {"\n  O_H(2): ", "\n giH_0(1): ", "\n giH_tdt(2): ", "\n sig en absolu :", "\n var_sig_ab_cd_HHBB= "}};
  for (int calcul = 0; calcul < 3; ++calcul)
  {
    SCOPED_TRACE(calcul);
    PointMemb p0(G, g), p6(G, g);
    // The loop runs over addresses because a list of the points themselves would hold copies,
    // leaving p0 and p6 without their bases.
    for (PointMemb* p : {&p0, &p6})
    {
      p->ex.giB_tdt = p->ex_expli.giB_tdt = p->ex_umat.giB_tdt = &p->giB;
      p->ex.giH_tdt = p->ex_expli.giH_tdt = p->ex_umat.giH_tdt = &p->giH;
    }
    Tenseur2HH sig0, sig6;
    Tenseur2HHHH D0, D6;
    Res2D r0, r6;
    auto calcule = [&](Loi_ortho2D_C_entrainee& loi, PointMemb& p, Tenseur2HH& sig, Tenseur2HHHH& D) {
      if (calcul == 0)
        return Sigma2D(loi, p, sig);
      if (calcul == 1)
        return DSigma2D(loi, p);
      return DSigmaDeps2D(loi, p, sig, D);
    };
    muette->IndiqueSaveResult(&s0);
    const std::string rien = kvtest::CaptureCout([&] { r0 = calcule(*muette, p0, sig0, D0); });
    bavarde->IndiqueSaveResult(&s6);
    const std::string dit = kvtest::CaptureCout([&] { r6 = calcule(*bavarde, p6, sig6, D6); });
    EXPECT_EQ(rien, "");
    std::vector<std::string> attendus = repere;
    attendus.insert(attendus.end(), propres[calcul].begin(), propres[calcul].end());
    for (const std::string& a : attendus)
    {
      // The text must stay identical to the entry in repere, otherwise the label is no longer
      // skipped.
      if (a == "\n op_H(3):  en absolu ")
        continue;  // two frame vectors on a membrane
      EXPECT_NE(dit.find(a), std::string::npos) << "[" << a << "]\n" << dit;
    }
    EXPECT_EQ(r0.K, r6.K);
    EXPECT_EQ(r0.energ.EnergieElastique(), r6.energ.EnergieElastique());
    // The strain normal to the membrane is kept in the save and not in the in-plane tensors, hence
    // its own check.
    EXPECT_EQ(s0.eps33_tdt, s6.eps33_tdt);
    for (int i = 1; i <= 2; ++i)
      for (int j = 1; j <= 2; ++j)
      {
        EXPECT_EQ(sig0(i, j), sig6(i, j)) << i << j;
        EXPECT_EQ(p0.sigHH(i, j), p6.sigHH(i, j)) << i << j;
        for (int r = 1; r <= PointMemb::NDDL; ++r)
          EXPECT_EQ((*p0.d_sigHH(r))(i, j), (*p6.d_sigHH(r))(i, j)) << i << j << r;
        // The plane tangent has 16 components, all compared.
        for (int k = 1; k <= 2; ++k)
          for (int m = 1; m <= 2; ++m) EXPECT_EQ(D0(i, j, k, m), D6(i, j, k, m)) << i << j << k << m;
      }
  }
}
