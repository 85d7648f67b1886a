// The law computed through a UMAT without pipes: its reading and reading errors, its
// restart record, the binding of an internal law by the registry, the internal mode.

#include <map>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "FichierCourbes.h"
#include "KvTestSupport.h"
#include "BasesEssai.h"
#include "PointHyperEssai.h"
#include "frame/ParaGlob.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "laws/elastic/Loi_iso_elas3D.h"
#include "laws/framework/LesLoisDeComp.h"
#include "nodes/LesReferences.h"
#include "nodes/ReferenceNE.h"
#include "points/EnergieMeca.h"
#include "tensors/ordre2/Tenseur3HH.h"
#include "tensors/ordre4/Tenseur3HHHH.h"
#include "umat/Loi_Umat.h"

namespace {

// A reader standing on the record after "m <keyword>" of a materials section holding the
// block.
struct BlocUmat
{
  // The block must end with a newline, or masse_volumique would be glued to its last record. That
  // closing section gives the reader a place to stop once the law has been read.
  BlocUmat(const std::string& mot_cle, const std::string& bloc)
      : f("materiaux\nm " + mot_cle + "\n" + bloc + "masse_volumique\n")
  {
    // Two advances pass the materiaux record and the m record, so the law starts on the first
    // record of its own block, as it would when called by the registry.
    f.lecteur->NouvelleDonnee();
    f.lecteur->NouvelleDonnee();
  }
  // Reads the block into the law; false with the printed text when a reading error was
  // thrown.
  bool Lit(Loi_Umat& loi, std::string& sortie)
  {
    bool ok = true;
    // The exception is caught inside the captured call, so the capture ends normally and sortie
    // holds the message printed before the throw.
    sortie = kvtest::CaptureCout([&] {
      try
      {
        loi.LectureDonneesParticulieres(f.lecteur.get(), courbes, fonctions);
      }
      catch (UtilLecture::ErrNouvelleDonnee& e)
      {
        // Only code -1 turns the result to false; an exception with another code ends the reading
        // but leaves ok true.
        ok = e.code != -1 ? ok : false;
      }
    });
    return ok;
  }
  FichierCourbes f;
  LesCourbes1D courbes;
  // Declared after courbes because it is built from that member's address.
  LesFonctions_nD fonctions{&courbes};
};


}  // namespace

TEST(Loi_Umat, Lecture)
{
  ParaGlob para(3);
  struct Cas { const char* bloc; const char* envoi; const char* reception; bool interne; int dim; bool thermo; };
  // The first block names no pipes and must fall back on the default names. The second gives both
  // names, writes the dimension as 3D, and ends on unknown words instead of fin_loi_Umat, which is
  // accepted too. The third selects the internal mode, which leaves the default pipe names in
  // place. Of the three categories, only CAT_THERMO_MECANIQUE makes the law depend on temperature.
  const Cas cas[] = {
      {" nom_de_la_loi= acier categorie= CAT_MECANIQUE dim_loi= 3\n fin_loi_Umat\n", "Umat_envoi_Kv",
       "Umat_reception_Kv", false, 3, false},
      {" nom_de_la_loi= acier categorie= CAT_THERMO_MECANIQUE dim_loi= 3D\n"
       " nom_pipe_envoi= /tmp/p/A nom_pipe_reception= /tmp/p/B\n permet_affichage_ 2\n n_importe quoi\n",
       "/tmp/p/A", "/tmp/p/B", false, 3, true},
      {" nom_de_la_loi= beton categorie= CAT_THERMO_PHYSIQUE dim_loi= 2\n utilisation_umat_interne\n"
       " fin_loi_Umat\n", "Umat_envoi_Kv", "Umat_reception_Kv", true, 2, false},
  };
  for (const Cas& c : cas)
  {
    BlocUmat b("LOI_VIA_UMAT", c.bloc);
    Loi_Umat loi(LOI_VIA_UMAT);
    std::string sortie;
    // A failed reading ends the test here, since the checks below would look at a law that is only
    // partly filled.
    ASSERT_TRUE(b.Lit(loi, sortie)) << c.bloc << sortie;
    EXPECT_EQ(loi.Record().Nom_pipe_envoi(), c.envoi);
    EXPECT_EQ(loi.Record().Nom_pipe_reception(), c.reception);
    EXPECT_EQ(loi.Utilise_une_umat_interne(), c.interne);
    EXPECT_EQ(loi.Dimension_loi(), c.dim);
    EXPECT_EQ(loi.ThermoDependante(), c.thermo);
    EXPECT_EQ(loi.Record().nom_materiau, loi.NomDeLaLoi());
    // the reader is on the section that follows
    EXPECT_NE(b.f.lecteur->ligne_filtree.find("masse_volumique"), std::string::npos) << c.bloc;
  }
}

TEST(Loi_Umat, ErreursDeLecture)
{
  ParaGlob para(3);
  struct Cas { const char* bloc; const char* message; };
  // The order of the cases matters: case n must raise the error numbered n. Each block spoils one
  // element of a valid one, in the order in which the law reads them; dim_loi= 4, for instance, is
  // the fourth case and must print erreur4. A case inserted in the middle would shift the numbers
  // expected of all those after it.
  const Cas cas[] = {
      {" nom= acier categorie= CAT_MECANIQUE dim_loi= 3\n fin_loi_Umat\n", "on aurait du lire le mot cle nom_de_la_loi="},
      {" nom_de_la_loi= acier cat= CAT_MECANIQUE dim_loi= 3\n fin_loi_Umat\n", "mot cle categorie="},
      {" nom_de_la_loi= acier categorie= CAT_MECANIQUE dim= 3\n fin_loi_Umat\n", "mot cle dim_loi="},
      {" nom_de_la_loi= acier categorie= CAT_MECANIQUE dim_loi= 4\n fin_loi_Umat\n",
       "erreur en lecture de la dimension de la loi geree par umat"},
      {" nom_de_la_loi= acier categorie= CAT_MECANIQUE dim_loi= 3\n nom_pipe_envoi= a reception= b\n fin_loi_Umat\n",
       "erreur en lecture du nom du pipe de reception"},
      {" nom_de_la_loi= acier categorie= CAT_MECANIQUE dim_loi= 3\n utilisation_umat_interne\n fin\n",
       "on devrait  avoir le mot cle fin_loi_Umat"},
      {" nom_de_la_loi= acier categorie= CAT_MECANIQUE dim_loi= 3\n autre_chose\n",
       "ou alors les noms des pipes d'envoi et de reception"},
  };
  int n = 0;
  for (const Cas& c : cas)
  {
    // Incremented before use, so the first case expects erreur1.
    ++n;
    BlocUmat b("LOI_VIA_UMAT", c.bloc);
    Loi_Umat loi(LOI_VIA_UMAT);
    std::string sortie;
    EXPECT_FALSE(b.Lit(loi, sortie)) << c.bloc;
    EXPECT_NE(sortie.find(c.message), std::string::npos) << sortie;
    EXPECT_NE(sortie.find("**erreur" + std::to_string(n) + ": Loi_Umat::LectureDonneesParticulieres(... **"),
              std::string::npos)
        << sortie;
  }
}

// The plane-stress member has no internal mode: refused at its record, naming the law.
TEST(Loi_Umat, ContraintesPlanesSansModeInterne)
{
  ParaGlob para(3);
  // The Lecture test accepts an internal block of dimension 2 under LOI_VIA_UMAT, so the refusal
  // here comes from the plane-stress keyword and not from the dimension.
  BlocUmat b("LOI_VIA_UMAT_CP", " nom_de_la_loi= beton categorie= CAT_MECANIQUE dim_loi= 2\n"
                                " utilisation_umat_interne\n fin_loi_Umat\n");
  Loi_Umat loi(LOI_VIA_UMAT_CP);
  std::string sortie;
  EXPECT_FALSE(b.Lit(loi, sortie));
  EXPECT_NE(sortie.find("erreur en lecture de la loi LOI_VIA_UMAT_CP : le mode interne (utilisation_umat_interne) "
                        "ne peut servir aucune loi en contraintes planes, la loi beton n'est pas servie"),
            std::string::npos)
      << sortie;
  EXPECT_NE(sortie.find("**erreur8: Loi_Umat::LectureDonneesParticulieres(... **"), std::string::npos) << sortie;
  // A refused block must not leave the internal mode switched on in the law.
  EXPECT_FALSE(loi.Utilise_une_umat_interne());
}

// The law's restart record carries the name and the mode (an older record without them is
// read as well); the point record keeps the thickness ratio.
TEST(Loi_Umat, Reprise)
{
  ParaGlob para(3);
  BlocUmat b("LOI_VIA_UMAT", " nom_de_la_loi= beton categorie= CAT_MECANIQUE dim_loi= 3\n"
                             " utilisation_umat_interne\n fin_loi_Umat\n");
  Loi_Umat loi(LOI_VIA_UMAT);
  std::string sortie;
  ASSERT_TRUE(b.Lit(loi, sortie)) << sortie;
  std::ostringstream s1;
  loi.Ecriture_base_info_loi(s1, 1);
  EXPECT_NE(s1.str().find(" LOI_VIA_UMAT 0 nom_de_la_loi= beton umat_interne= 1"), std::string::npos) << s1.str();
  LesReferences refs;
  // This law has never read a materials block, so the name and the mode checked below can only
  // come from the restart record.
  Loi_Umat relue(LOI_VIA_UMAT);
  std::istringstream e1(s1.str());
  relue.Lecture_base_info_loi(e1, 1, refs, b.courbes, b.fonctions);
  EXPECT_EQ(relue.NomDeLaLoi(), "beton");
  EXPECT_TRUE(relue.Utilise_une_umat_interne());
  std::ostringstream s2;
  relue.Ecriture_base_info_loi(s2, 1);
  // Writing the law again must give the same text, character for character, so nothing is lost or
  // altered over successive restarts.
  EXPECT_EQ(s2.str(), s1.str());
  // the older form
  std::string ancien = s1.str();
  const std::string ajout = " nom_de_la_loi= beton umat_interne= 1";
  // The older form is made by cutting the two added fields out of the new record. The text of
  // ajout must therefore follow the written form exactly: if it were not found, erase would throw
  // instead of the test failing on a check.
  ancien.erase(ancien.find(ajout), ajout.size());
  Loi_Umat vieille(LOI_VIA_UMAT);
  std::istringstream e2(ancien);
  vieille.Lecture_base_info_loi(e2, 1, refs, b.courbes, b.fonctions);
  // Without the added fields the law falls back on the pipe mode with the default pipe names.
  EXPECT_FALSE(vieille.Utilise_une_umat_interne());
  EXPECT_EQ(vieille.Record().Nom_pipe_envoi(), "Umat_envoi_Kv");

  // point record: "not yet computed" and a computed ratio
  Loi_Umat::SaveResul_Loi_Umat p;
  // A thickness ratio of 1e16 stands for "not yet computed". The record then holds only its title
  // and the flag 0, without any value.
  EXPECT_EQ(loi.HsurH0(&p), 1e16);
  std::ostringstream r0;
  p.Ecriture_base_info(r0, 1);
  EXPECT_EQ(r0.str(), "\n S_R_LoiUmat  \n 0 ");
  p.hsurh0 = 0.97;
  // Carries the ratio over to time t before writing, so both values are expected back as 0.97. The
  // exact comparison is possible because 0.97 survives being written in a few decimal digits.
  p.TdtversT();
  std::ostringstream r1;
  p.Ecriture_base_info(r1, 1);
  Loi_Umat::SaveResul_Loi_Umat q;
  std::istringstream e3(r1.str());
  q.Lecture_base_info(e3, 2);
  EXPECT_EQ(q.hsurh0, 0.97);
  EXPECT_EQ(q.hsurh0_t, 0.97);
  // A record with another title must stop the program rather than be read as a ratio.
  std::istringstream e4("S_R_Loi 0");
  KV_EXPECT_STOP(q.Lecture_base_info(e4, 1), "erreur en lecture du conteneur pour la loi Umat");
}

// The registry binds the internal law by the material's name, refuses an unknown one, and
// passes the increment and iteration numbers.
TEST(Loi_Umat, LoiInterneDuRegistre)
{
  ParaGlob para(3);
  struct Cas { const char* nom; bool lie; };
  // The third case gives the UMAT law its own name, m. It must be refused like an unknown
  // material, with the same message, so a law cannot be bound to itself.
  const Cas cas[] = {{"acier", true}, {"absent", false}, {"m", false}};
  for (const Cas& c : cas)
  {
    FichierCourbes f(std::string("choix_materiaux\nE_tout m\nmateriaux\nacier ISOELAS\n 1000. 0.25\n"
                                 "m LOI_VIA_UMAT\n nom_de_la_loi= ") +
                     c.nom + " categorie= CAT_MECANIQUE dim_loi= 3\n utilisation_umat_interne\n fin_loi_Umat\n"
                             "masse_volumique\n");
    LesReferences refs;
    std::map<std::string, int> noms_maillages{{"cube", 1}};
    refs.MiseAJourMap(noms_maillages);
    // The element reference named under choix_materiaux is set up before the laws are read, and
    // the mesh map before the reference.
    refs.Ajout_reference(new ReferenceNE("E_tout", 1, 2));
    LesCourbes1D courbes;
    LesFonctions_nD fonctions(&courbes);
    LesLoisDeComp lois;
    // An unknown material stops the program, so the reading runs under a guard that turns the stop
    // into a result that can be checked.
    const kvtest::ResultatArret r =
        kvtest::ExecuteJusquArret([&] { lois.LecturelesLoisDeComp(*f.lecteur, refs, courbes, fonctions); });
    if (!c.lie)
    {
      EXPECT_TRUE(r.arrete) << c.nom;
      EXPECT_NE(r.sortie.find("aucun materiau mecanique ne s'appelle " + std::string(c.nom)), std::string::npos)
          << r.sortie;
      // After a stop the registry is not usable, so the rest of the case is skipped.
      continue;
    }
    ASSERT_FALSE(r.arrete) << r.sortie;
    ASSERT_EQ(lois.Liste_lois_umat().size(), 1u);
    Loi_Umat& u = *lois.Liste_lois_umat()[0];
    lois.MiseAJour_umat_nbincr(4);
    lois.MiseAJour_umat_nbiter(2);
    // The increment number 4 goes to nb_increment, while the iteration number 2 goes to nb_step.
    EXPECT_EQ(u.Record().nb_increment, 4);
    EXPECT_EQ(u.Record().nb_step, 2);
    // the internal mode gives the internal law's stress and tangent
    Loi_comp_abstraite& iso = *dynamic_cast<Loi_comp_abstraite*>(lois.PtLoi_abstraite("acier"));
    kvtest::PointMetriqueEssai p(kvtest::BASE_INITIALE, kvtest::BASE_DEFORMEE);
    std::unique_ptr<Loi_comp_abstraite::SaveResul> save(u.New_et_Initialise());
    u.IndiqueSaveResult(save.get());
    Tenseur3HH s_umat, s_iso;
    Tenseur3HHHH d_umat, d_iso;
    EnergieMeca e1, e2;
    double K1 = 0., G1 = 0., K2 = 0., G2 = 0.;
    u.Calcul_dsigma_deps(true, p.sigHH_t, p.DepsBB, p.epsBB, p.delta_epsBB, p.jacobien_0, p.jacobien, s_umat, d_umat,
                         e1, EnergieMeca(), K1, G1, p.ex_umat);
    iso.Calcul_dsigma_deps(true, p.sigHH_t, p.DepsBB, p.epsBB, p.delta_epsBB, p.jacobien_0, p.jacobien, s_iso, d_iso,
                           e2, EnergieMeca(), K2, G2, p.ex_umat);
    for (int i = 1; i <= 3; i++)
      for (int j = 1; j <= 3; j++)
      {
        // Exact equality, with no tolerance: both calls receive the same inputs, and the UMAT law
        // must hand over the internal law's numbers unchanged. The tangent is compared only for
        // the strain component 11.
        EXPECT_EQ(s_umat(i, j), s_iso(i, j));
        EXPECT_EQ(d_umat(i, j, 1, 1), d_iso(i, j, 1, 1));
      }
    // Guards against a comparison that would succeed because both stresses are zero.
    EXPECT_NE(s_iso(1, 1), 0.);
    EXPECT_EQ(e1.EnergieElastique(), e2.EnergieElastique());
  }
}

namespace {

// The implicit stress and its variations through the law, the bases of the point taken
// from its current state.
void DSigmaUmat(Loi_comp_abstraite& loi, pointhyper::PointHyper& p)
{
  // The bases are rebuilt at each call because the point may have moved since the last one. The
  // pointers set in p.ex refer to this local object, so they hold only until the function returns.
  kvtest::BasesPoint bases(p);
  EnergieMeca e;
  double K = 0., G = 0.;
  loi.Calcul_DsigmaHH_tdt(p.sigHH_t, p.DepsBB, p.ddl, bases.giB_t, p.gijBB_t, p.gijHH_t, bases.giB_tdt, p.d_giB,
                          bases.giH_tdt, p.d_giH, p.epsBB, p.d_epsBB, p.delta_epsBB, p.gijBB, p.gijHH, p.d_gijBB,
                          p.d_gijHH, p.jacobien_0, p.jacobien, p.d_jacobien, p.sigHH, p.d_sigHH, e, EnergieMeca(), K,
                          G, p.ex);
}

}  // namespace

// In the internal mode the variations of the stress with the degrees of freedom are the
// internal law's own (its consistent tangent, with the terms of the moving frame), and
// those of central differences of the stress.
TEST(Loi_Umat, TangenteDeLaLoiInterne)
{
  ParaGlob para(3);
  struct Cas { const char* loi; pointhyper::CheminH chemin; double t; };
  // Each internal law, one linear and one hyperelastic, is taken along several deformation paths,
  // the last value being the amplitude given to GradientH.
  const Cas cas[] = {{"ISOELAS\n 1000. 0.25", pointhyper::equibiaxial, 1.05},
                     {"ISOELAS\n 1000. 0.25", pointhyper::cisaillement, 0.3},
                     {"MOONEY_RIVLIN_3D\n C01= 0.05  C10= 0.3  K= 1000", pointhyper::equibiaxial, 1.05},
                     {"MOONEY_RIVLIN_3D\n C01= 0.05  C10= 0.3  K= 1000", pointhyper::uniaxial, 1.3},
                     {"MOONEY_RIVLIN_3D\n C01= 0.05  C10= 0.3  K= 1000", pointhyper::cisaillement, 0.4}};
  for (const Cas& c : cas)
  {
    const std::string libelle = std::string(c.loi) + " " + pointhyper::NomChemin(c.chemin);
    FichierCourbes f(std::string("choix_materiaux\nE_tout m\nmateriaux\nacier ") + c.loi +
                     "\nm LOI_VIA_UMAT\n nom_de_la_loi= acier categorie= CAT_MECANIQUE dim_loi= 3\n"
                     " utilisation_umat_interne\n fin_loi_Umat\nmasse_volumique\n");
    LesReferences refs;
    std::map<std::string, int> noms_maillages{{"cube", 1}};
    refs.MiseAJourMap(noms_maillages);
    refs.Ajout_reference(new ReferenceNE("E_tout", 1, 2));
    LesCourbes1D courbes;
    LesFonctions_nD fonctions(&courbes);
    LesLoisDeComp lois;
    const kvtest::ResultatArret r =
        kvtest::ExecuteJusquArret([&] { lois.LecturelesLoisDeComp(*f.lecteur, refs, courbes, fonctions); });
    ASSERT_FALSE(r.arrete) << r.sortie;
    Loi_Umat& u = *lois.Liste_lois_umat()[0];
    Loi_comp_abstraite& directe = *dynamic_cast<Loi_comp_abstraite*>(lois.PtLoi_abstraite("acier"));
    // Each way of computing has its own point record, so the direct computation and the one
    // through the UMAT law do not share state.
    std::unique_ptr<Loi_comp_abstraite::SaveResul> save_u(u.New_et_Initialise()), save_d(directe.New_et_Initialise());

    pointhyper::PointHyper p(pointhyper::G_biais, pointhyper::GradientH(c.chemin, c.t));
    directe.IndiqueSaveResult(save_d.get());
    pointhyper::DSigmaH(directe, p);
    // Copies are needed because the computation through the UMAT law writes into the same stress
    // and variations of p.
    pointhyper::Mat3 s_directe = pointhyper::VersMat(p.sigHH), d_directe[9];
    for (int k = 0; k < 9; k++)
      d_directe[k] = pointhyper::VersMat(*p.d_sigHH(k + 1));

    u.IndiqueSaveResult(save_u.get());
    DSigmaUmat(u, p);
    const double echelle_s = pointhyper::NormeMax(s_directe);
    // The tolerances below are relative to this scale, so a stress close to zero would make them
    // meaningless.
    ASSERT_GT(echelle_s, 1e-3) << libelle;
    EXPECT_LE(pointhyper::EcartMax(pointhyper::VersMat(p.sigHH), s_directe), 1e-10 * echelle_s) << libelle;
    pointhyper::Mat3 d_umat[9];
    double echelle = 0.;
    for (int k = 0; k < 9; k++)
    {
      d_umat[k] = pointhyper::VersMat(*p.d_sigHH(k + 1));
      // One scale for all nine variations: a degree of freedom that hardly changes the stress is
      // judged against the largest variation, not against its own rounding noise.
      echelle = std::max(echelle, pointhyper::NormeMax(d_directe[k]));
    }
    for (int k = 0; k < 9; k++)
      EXPECT_LE(pointhyper::EcartMax(d_umat[k], d_directe[k]), 1e-9 * echelle) << libelle << " ddl " << k + 1;
    // central differences of the stress through the law
    const double h = 1e-6;
    // The moves +h, -2h and +h bring the point back to its start before the next degree of
    // freedom. With h = 1e-6, rounding of about 1e-16 of the stress becomes about 1e-10 after
    // division by 2h, well under the tolerance of 1e-6.
    for (int k = 1; k <= 9; k++)
    {
      p.Bouge(k, h);
      DSigmaUmat(u, p);
      const pointhyper::Mat3 sp = pointhyper::VersMat(p.sigHH);
      p.Bouge(k, -2. * h);
      DSigmaUmat(u, p);
      const pointhyper::Mat3 sm = pointhyper::VersMat(p.sigHH);
      p.Bouge(k, h);
      pointhyper::Mat3 dn;
      for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
          dn[i][j] = (sp[i][j] - sm[i][j]) / (2. * h);
      // Compared with the copy in d_umat, since each perturbed computation has overwritten the
      // variations held by p. The stress is differentiated through the UMAT law itself, so this
      // check does not rely on the direct computation being right.
      EXPECT_LE(pointhyper::EcartMax(dn, d_umat[k - 1]), 1e-6 * echelle) << libelle << " ddl " << k;
    }
  }
}
