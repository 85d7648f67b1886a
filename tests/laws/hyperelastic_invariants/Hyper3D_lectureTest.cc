// The options the invariant laws share: reading after the law's data, the end of a block
// that closes on its own record (the next material is never lost), unread keywords, the
// restart piece; the numeric guard of the family; the check of a law's derivatives; no
// allocation once warm.

#include <cmath>
#include <limits>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "FichierCourbes.h"
#include "GabaritConsole.h"
#include "HyperEssai.h"
#include "KvTestSupport.h"
#include "LoiHyperEssai.h"
#include "NombreAllocations.h"
#include "RepertoireTemporaire.h"
#include "frame/ParaGlob.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "points/PtIntegMecaInterne.h"
#include "tensors/ordre2/Tenseur3BH.h"

namespace {

// The test law read from "materiaux" / "m1 ESSAI" / block / "m2 ISOELAS" / "E= 1 nu= 0.3".
struct LectureEssai
{
  explicit LectureEssai(const std::string& bloc) : f("materiaux\nm1 ESSAI\n" + bloc + "m2 ISOELAS\n E= 1 nu= 0.3\n")
  {
    f.lecteur->NouvelleDonnee();
    f.lecteur->NouvelleDonnee();
  }
  void Lit(LoiHyperEssai& loi)
  {
    kvtest::CaptureCout([&] { loi.LectureDonneesParticulieres(f.lecteur.get(), courbes, fonctions); });
  }
  std::string Courant() const { return f.lecteur->ligne_filtree; }
  FichierCourbes f;
  LesCourbes1D courbes;
  LesFonctions_nD fonctions{&courbes};
};

std::string ReprisePS(const Hyper3D& loi)
{
  std::ostringstream o;
  loi.Ecriture_para_specifiques(o, 1);
  return o.str();
}

}  // namespace

// The accepted layouts: options after the data on the same record, or on the record after
// a closing record; a closing record followed directly by the next material leaves that
// material to the caller (it is not taken for the options record and skipped).
TEST(Hyper3DLecture, DispositionsAcceptees)
{
  ParaGlob para(3);
  struct Cas
  {
    const char* nom;
    const char* bloc;
    double lQ, lb;
    bool regul;
    int sortie;
  };
  const Cas cas[] = {
      {"tout sur la ligne", "1000 300 limite_inf_Qeps_ 1e-4 limite_inf_bIIb_ 5e-9 avec_regularisation_ 1e-11 sortie_post_ 1\n",
       1e-4, 5e-9, true, 1},
      {"sans option", "1000 300\n", Hyper3D::limite_inf_Qeps_defaut, Hyper3D::limite_inf_bIIb_defaut, false, 0},
      {"une option", "1000 300 sortie_post_ 1\n", Hyper3D::limite_inf_Qeps_defaut, Hyper3D::limite_inf_bIIb_defaut,
       false, 1},
      {"fermeture puis materiau", "1000 300 suite_essai_\n fin_essai_\n", Hyper3D::limite_inf_Qeps_defaut,
       Hyper3D::limite_inf_bIIb_defaut, false, 0},
      {"fermeture puis options", "1000 300 suite_essai_\n fin_essai_\n limite_inf_bIIb_ 1e-8 sortie_post_ 1\n",
       Hyper3D::limite_inf_Qeps_defaut, 1e-8, false, 1},
      {"options puis type de deformation", "1000 300 sortie_post_ 1\n type_de_deformation DEFORMATION_LOGARITHMIQUE\n",
       Hyper3D::limite_inf_Qeps_defaut, Hyper3D::limite_inf_bIIb_defaut, false, 1},
      {"fermeture puis type de deformation",
       "1000 300 suite_essai_\n fin_essai_\n type_de_deformation DEFORMATION_LOGARITHMIQUE\n",
       Hyper3D::limite_inf_Qeps_defaut, Hyper3D::limite_inf_bIIb_defaut, false, 0},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.nom);
    LectureEssai l(c.bloc);
    LoiHyperEssai loi;
    l.Lit(loi);
    EXPECT_EQ(loi.kv, 1000.);
    EXPECT_EQ(loi.mu, 300.);
    EXPECT_EQ(loi.Limite_inf_Qeps(), c.lQ);
    EXPECT_EQ(loi.Limite_inf_bIIb(), c.lb);
    EXPECT_EQ(loi.Avec_regularisation(), c.regul);
    EXPECT_EQ(loi.Sortie_post(), c.sortie);
    if (c.regul)
    {
      EXPECT_EQ(loi.Fact_regularisation(), 1e-11);
    }
    EXPECT_NE(l.Courant().find("m2 ISOELAS"), std::string::npos) << l.Courant();
  }
}

// Refused layouts: a keyword present but not next (the order is fixed), a keyword left
// unread on the record, an option on a closing record.
TEST(Hyper3DLecture, DispositionsRefusees)
{
  ParaGlob para(3);
  struct Cas
  {
    const char* bloc;
    const char* texte;
  };
  const Cas cas[] = {
      {"1000 300 limite_inf_bIIb_ 5e-9 limite_inf_Qeps_ 1e-4\n",
       "\n erreur en lecture du drapeau de limite_inf_Qeps, on attendait le mot cle  limite_inf_Qeps_ on a lue: "
       "limite_inf_bIIb_"},
      {"1000 300 sortie_post_ 1 avec_regularisation_ 1e-12\n",
       "\n erreur en lecture du drapeau de regularisation, on attendait le mot cle  avec_regularisation_ on a lue: "
       "sortie_post_"},
      {"1000 300 sortie_post_ 1 sortie_post_ 0\n", "le mot cle sortie_post_ reste non lu sur la ligne"},
      {"1000 300 limite_inf_bIIb_ 5e-9 limite_inf_bIIb_ 6e-9\n", "le mot cle limite_inf_bIIb_ reste non lu"},
      {"1000 300 suite_essai_\n fin_essai_ sortie_post_ 1\n", "le mot cle sortie_post_ reste non lu sur la ligne"},
      {"1000 300 limite_inf_Qeps_ x\n", "limite_inf_Qeps_"},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.bloc);
    LectureEssai l(c.bloc);
    LoiHyperEssai loi;
    std::string sortie;
    const bool leve = kvtest::Leve<UtilLecture::ErrNouvelleDonnee>(
        [&] { loi.LectureDonneesParticulieres(l.f.lecteur.get(), l.courbes, l.fonctions); }, &sortie);
    EXPECT_TRUE(leve) << sortie;
    EXPECT_NE(sortie.find(c.texte), std::string::npos) << sortie;
  }
  // sortie_post_ out of its bounds: the parameter reader's stop
  LectureEssai l("1000 300 sortie_post_ 2\n");
  LoiHyperEssai loi;
  KV_EXPECT_STOP(loi.LectureDonneesParticulieres(l.f.lecteur.get(), l.courbes, l.fonctions),
                 "\n erreur en lecture du parametre sortie_post_");
}

// The restart piece, written and read back identical (17 digits), and its refusals.
TEST(Hyper3DLecture, PieceDeReprise)
{
  ParaGlob para(3);
  LectureEssai l("1000 300 limite_inf_Qeps_ 1.2345678901234567e-4 avec_regularisation_ 1.e-12\n");
  LoiHyperEssai loi;
  l.Lit(loi);
  const std::string t = ReprisePS(loi);
  std::ostringstream attendu;
  attendu.precision(17);
  attendu << " avec_regularisation " << 1.e-12 << " limite_inf_Qeps= " << 1.2345678901234567e-4
          << " limite_inf_bIIb= " << Hyper3D::limite_inf_bIIb_defaut << " ";
  EXPECT_EQ(t, attendu.str());
  LoiHyperEssai relue;
  std::istringstream in(t);
  relue.Lecture_para_specifiques(in, 1);
  EXPECT_TRUE(relue.Avec_regularisation());
  EXPECT_EQ(relue.Fact_regularisation(), 1e-12);
  EXPECT_EQ(relue.Limite_inf_Qeps(), 1.2345678901234567e-4);
  EXPECT_EQ(ReprisePS(relue), t);
  LoiHyperEssai sans;
  EXPECT_EQ(ReprisePS(sans).rfind(" sans_regularisation  limite_inf_Qeps= ", 0), 0u);
  // other cases: nothing
  std::ostringstream o2;
  loi.Ecriture_para_specifiques(o2, 2);
  EXPECT_EQ(o2.str(), "");
  // the copy keeps them
  LoiHyperEssai copie(loi);
  EXPECT_EQ(ReprisePS(copie), t);

  struct Faux
  {
    const char* texte;
    const char* message;
  };
  const Faux faux[] = {
      {" regularisation 1 limite_inf_Qeps= 1 limite_inf_bIIb= 1 ", " au lieu du mot cle: avec_regularisation ou  sans_regularisation"},
      {" sans_regularisation limite_inf_Q= 1 limite_inf_bIIb= 1 ", " au lieu du mot cle: limite_inf_Qeps= "},
      {" sans_regularisation limite_inf_Qeps= 1 limite_inf_b= 1 ", " au lieu du mot cle: limite_inf_bIIb= "},
  };
  for (const Faux& f : faux)
  {
    std::istringstream e(f.texte);
    LoiHyperEssai x;
    KV_EXPECT_STOP(x.Lecture_para_specifiques(e, 1), f.message);
  }
}

// The numeric guard: V <= 0, a value that is not finite, or a divided parameter zero at a
// point stop the computation with the law's non-convergence exception, naming the law,
// the element and the point, in each of the three operations.
TEST(Hyper3DLecture, GardeNumerique)
{
  ParaGlob para(3);
  PtIntegMecaInterne pt(3);
  pt.Change_Nb_mail(2);
  pt.Change_Nb_ele(7);
  pt.Change_Nb_pti(3);
  enum Defaut { volume_negatif, non_fini, parametre_nul };
  struct Cas
  {
    Defaut d;
    const char* texte;
  };
  const Cas cas[] = {{volume_negatif, "le rapport de volume V= "},
                     {non_fini, "n'est pas un nombre fini"},
                     {parametre_nul, "mu devrait etre strictement positif"}};
  for (const Cas& c : cas)
    for (int operation = 0; operation < 3; ++operation)
    {
      SCOPED_TRACE(std::string(c.texte) + " operation " + std::to_string(operation));
      LoiHyperEssai loi(true);
      loi.IndiquePtIntegMecaInterne(&pt);
      PointHyper p(G_biais, GradientH(cisaillement, 0.2));
      if (c.d == volume_negatif)
        p.jacobien = -p.jacobien;
      else if (c.d == non_fini)
        p.epsBB.Coor(1, 2) = std::numeric_limits<double>::quiet_NaN();
      else
        loi.mu_au_point = 0.;
      std::string sortie;
      const bool leve = kvtest::Leve<ErrNonConvergence_loiDeComportement>(
          [&] {
            Tenseur3HH sig;
            Tenseur3HHHH D;
            if (operation == 0)
              SigmaH(loi, p, sig);
            else if (operation == 1)
              DSigmaH(loi, p);
            else
              DSigmaDepsH(loi, p, false, sig, D);
          },
          &sortie);
      EXPECT_TRUE(leve) << sortie;
      EXPECT_NE(sortie.find("\n *** erreur loi RIEN_COMP: "), std::string::npos) << sortie;
      EXPECT_NE(sortie.find(c.texte), std::string::npos) << sortie;
      EXPECT_NE(sortie.find(" mail: 2 ele: 7 npti: 3"), std::string::npos) << sortie;
    }
}

// In an orthonormal frame a strain that is no Almansi strain (I - 2 eps not positive) stops
// the tangent with the same exception, even with a positive Jacobian.
TEST(Hyper3DLecture, GardeNumeriqueOrthonormee)
{
  ParaGlob para(3);
  PtIntegMecaInterne pt(3);
  pt.Change_Nb_mail(2);
  pt.Change_Nb_ele(7);
  pt.Change_Nb_pti(3);
  LoiHyperEssai loi;
  loi.IndiquePtIntegMecaInterne(&pt);
  PointHyper p(I3h, GradientH(uniaxial, 1.2));
  Mat3 e = p.EpsCartesien();
  e[0][0] = 0.6;
  p.Orthonorme(e);
  p.jacobien_ortho = p.jacobien;
  std::string sortie;
  const bool leve = kvtest::Leve<ErrNonConvergence_loiDeComportement>(
      [&] {
        Tenseur3HH sig;
        Tenseur3HHHH D;
        EnergieMeca energ;
        double K = 0., G = 0.;
        loi.Calcul_dsigma_deps(true, p.sigHH_t, p.DepsBB, p.eps_ortho, p.delta_epsBB, p.jacobien_0, p.jacobien_ortho,
                               sig, D, energ, EnergieMeca(), K, G, p.ex_umat);
      },
      &sortie);
  EXPECT_TRUE(leve) << sortie;
  EXPECT_NE(sortie.find("det(I - 2 eps) devrait etre strictement positif"), std::string::npos) << sortie;
  EXPECT_NE(sortie.find(" mail: 2 ele: 7 npti: 3"), std::string::npos) << sortie;
}

// The check of a law's derivatives: silent for a consistent law (after its heading, printed
// once), a report for a wrong derivative; it never stops.
TEST(Hyper3DLecture, VerificationDesDerivees)
{
  struct LoiFausse : LoiHyperEssai
  {
    using LoiHyperEssai::LoiHyperEssai;
    PoGrenobleSansPhaseAvecVar PoGrenoble_et_var(const Invariant2Qeps& a, const Invariant& inv) override
    {
      PoGrenobleSansPhaseAvecVar r = LoiHyperEssai::PoGrenoble_et_var(a, inv);
      r.EQQ *= 2.;
      return r;
    }
  };
  HyperD::InvariantVarDdl inv(0);
  inv.Ieps = 0.02;
  inv.V = 1.03;
  inv.bIIb = 0.004;
  inv.bIIIb = 1e-5;
  for (bool fausse : {false, true})
  {
    std::unique_ptr<LoiHyperEssai> loi(fausse ? new LoiFausse : new LoiHyperEssai);
    std::istringstream opt(" sans_regularisation limite_inf_Qeps= 8.5e-5 limite_inf_bIIb= 1e-7 ");
    loi->Lecture_para_specifiques(opt, 1);
    const HyperD::PotenSansPhaseAvecVar pot = loi->Potentiel_et_var(inv, 1.);
    const std::string t1 = kvtest::CaptureCout([&] { loi->Verif_Potentiel_et_var(inv, 1., pot); });
    const std::string t2 = kvtest::CaptureCout([&] { loi->Verif_Potentiel_et_var(inv, 1., pot); });
    EXPECT_EQ(t1.rfind("\n ****verification des derivees du potentiels par rapport aux invariants****"
                       "\n Hyper3D::Verif_Potentiel_et_var \n",
                       0),
              0u);
    EXPECT_EQ(loi->Nb_appel_verif(), 2);
    EXPECT_EQ(t2.find("verification"), std::string::npos);
    if (fausse)
      EXPECT_NE(t2.find(" \n err21: potret.EbIIb2= "), std::string::npos) << t2;
    else
      EXPECT_EQ(t2, "");
  }
}

// The same check for the forms with phase: a consistent law leaves the derivatives of its
// phase form unreported, a wrong cross derivative is named.
TEST(Hyper3DLecture, VerificationDesDeriveesAvecPhase)
{
  struct LoiFaussePhase : LoiHyperEssai
  {
    using LoiHyperEssai::LoiHyperEssai;
    bool fausse = false;
    PoGrenobleAvecPhaseAvecVar PoGrenoblePhase_et_var(const Invariant2QepsCosphi& a, const Invariant& inv) override
    {
      PoGrenobleAvecPhaseAvecVar r = LoiHyperEssai::PoGrenoblePhase_et_var(a, inv);
      if (fausse)
        r.EQV += 500.;
      return r;
    }
  };
  // the invariants of a strain (cos3phi inside (-1, 1))
  const Mat3 F = {{{1.08, 0.1, 0.}, {0., 0.97, 0.05}, {0., 0., 0.99}}};
  PointHyper p(G_biais, F);
  HyperD::InvariantVarDdl inv(0);
  {
    LoiHyperEssai l(true);
    Tenseur3BH epsBH;
    l.Invariants(p.epsBB, p.gijBB, p.gijHH, p.jacobien_0, p.jacobien, inv, epsBH);
    const double c = l.Invariant0Specif(inv).cos3phi;
    ASSERT_GT(std::fabs(c), 0.1);
    ASSERT_LT(std::fabs(c), 0.9);
  }
  for (bool fausse : {false, true})
  {
    LoiFaussePhase loi(true);
    loi.fausse = fausse;
    std::istringstream opt(" sans_regularisation limite_inf_Qeps= 8.5e-5 limite_inf_bIIb= 1e-7 ");
    loi.Lecture_para_specifiques(opt, 1);
    const HyperD::PotenAvecPhaseAvecVar pot = loi.PotentielPhase_et_var(inv, p.jacobien_0);
    const std::string t = kvtest::CaptureCout([&] { loi.Verif_Potentiel_et_var(inv, p.jacobien_0, pot); });
    EXPECT_EQ(t.find(" \n err"), fausse ? t.find(" \n err 41: potret.EbIIbV= ") : std::string::npos) << t;
    if (fausse)
    {
      EXPECT_NE(t.find(" \n err 41: potret.EbIIbV= "), std::string::npos) << t;
    }
  }
}

// A warm point allocates nothing in the three operations, records stored.
TEST(Hyper3DLecture, AucuneAllocationAChaud)
{
  ParaGlob para(3);
  for (bool phase : {false, true})
  {
    LoiHyperEssai loi(phase);
    loi.Met_sortie_post(1);
    std::unique_ptr<Loi_comp_abstraite::SaveResul> s(loi.New_et_Initialise());
    loi.IndiqueSaveResult(s.get());
    PointHyper p(G_biais, GradientH(cisaillement, 0.3));
    PointHyper repos(G_biais, I3h);
    Tenseur3HH sig;
    Tenseur3HHHH D;
    for (PointHyper* q : {&p, &repos})
    {
      EXPECT_EQ(kvtest::AllocationsAChaud([&] { SigmaH(loi, *q, sig); }), 0);
      EXPECT_EQ(kvtest::AllocationsAChaud([&] { DSigmaH(loi, *q); }), 0);
      EXPECT_EQ(kvtest::AllocationsAChaud([&] { DSigmaDepsH(loi, *q, false, sig, D); }), 0);
      EXPECT_EQ(kvtest::AllocationsAChaud([&] { DSigmaDepsH(loi, *q, true, sig, D); }), 0);
    }
  }
}

// The family's part of the command template: five comment lines on sortie_post_, whose
// example reads back as an option of a law's record.
TEST(Hyper3DLecture, GabaritDeLaFamille)
{
  ParaGlob para(3);
  RepertoireTemporaire rep;
  LoiHyperEssai loi;
  const GabaritConsole g = Execute_gabarit("", [&](UtilLecture& lec) { loi.Info_commande_LoisDeComp(lec); });
  EXPECT_EQ(g.sorties, 0);
  EXPECT_NE(g.fichier.find("\n# il est egalement possible de stocker et donc de recuperer en post-traitement, les invariants"
                           "\n#  specifiquement utilises : V, Qeps et cos3phi, la valeur du potentiel, "
                           "\n#   pour cela sur la derniere ligne des donnees de la loi il "
                           "\n#  faut la presence du mot cle: sortie_post_ suivi de 1, par defaut sa valeur est 0 "
                           "\n# ex: sortie_post_ 1 "),
            std::string::npos)
      << g.fichier;
  const std::size_t ex = g.fichier.find("# ex: ");
  ASSERT_NE(ex, std::string::npos);
  const std::string exemple = g.fichier.substr(ex + 6, g.fichier.find('\n', ex) - ex - 6);
  LectureEssai l("1000 300 " + exemple + "\n");
  LoiHyperEssai lue;
  l.Lit(lue);
  EXPECT_EQ(lue.Sortie_post(), 1);
}
