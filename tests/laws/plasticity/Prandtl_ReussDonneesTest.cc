// Prandtl-Reuss laws: reading and its errors, completeness, printing, the restart records
// of the law and of its point records, a restarted path.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "PlasticiteEssai.h"
#include "frame/UtilLecture.h"
#include "functions/courbes/Courbe1D.h"
#include "laws/plasticity/Prandtl_Reuss.h"
#include "laws/plasticity/Prandtl_Reuss1D.h"
#include "laws/plasticity/Prandtl_Reuss2D_D.h"

namespace {


const kvtest::Mat3 Id3 = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

// The law's restart record read into a fresh law, written again.
template <class L>
std::string Relue(DonneesPR& d, L& loi, std::unique_ptr<L>& relue)
{
  std::ostringstream sort;
  loi.Ecriture_base_info_loi(sort, 1);
  relue = std::make_unique<L>();
  std::istringstream ent(sort.str());
  kvtest::CaptureCout([&] { relue->Lecture_base_info_loi(ent, 1, d.refs, d.courbes, d.fonctions); });
  EXPECT_FALSE(ent.fail());
  std::ostringstream sort2;
  relue->Ecriture_base_info_loi(sort2, 1);
  EXPECT_EQ(sort2.str(), sort.str());
  return sort.str();
}

// One strain step of the 3D law at the small-strain point, committed.
void Pas(Prandtl_Reuss& loi, Loi_comp_abstraite::SaveResul& rec, kvtest::PointMetriqueEssai& p, double a)
{
  p.epsBB.Coor(1, 1) = a;
  p.epsBB.Coor(2, 2) = -0.5 * a;
  p.epsBB.Coor(3, 3) = -0.5 * a;
  p.epsBB.Coor(2, 1) = 0.2 * a;
  loi.IndiqueSaveResult(&rec);
  kvtest::DSigmaLoi(loi, p);
  rec.TdtversT();
}

}  // namespace

// The three laws read the same block: a registry curve shared, a curve in place owned
// (and cloned by the copy); the controls of the return keep their defaults.
TEST(Prandtl_ReussDonnees, Lecture)
{
  struct Cas
  {
    const char* mot;
    double tolerance;
  };
  const Cas cas[] = {{"PRANDTL_REUSS", 1.e-9}, {"PRANDTL_REUSS1D", 1.e-6}, {"PRANDTL_REUSS2D_D", 1.e-6}};
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.mot);
    auto cree = [&]() -> std::unique_ptr<Prandtl_Reuss_commun> {
      const std::string m = c.mot;
      if (m == "PRANDTL_REUSS")
        return std::make_unique<Prandtl_Reuss>();
      if (m == "PRANDTL_REUSS1D")
        return std::make_unique<Prandtl_Reuss1D>();
      return std::make_unique<Prandtl_Reuss2D_D>();
    };
    DonneesPR d(c.mot, std::string(bloc_pr) + " type_de_deformation DEFORMATION_LOGARITHMIQUE\n");
    auto loi = cree();
    d.Lit(*loi);
    EXPECT_EQ(loi->Young(), E_PR);
    EXPECT_EQ(loi->Poisson(), NU_PR);
    EXPECT_EQ(loi->Ecrouissage(), d.courbes.Trouve("ecr"));
    EXPECT_EQ(loi->Tolerance(), c.tolerance);
    EXPECT_EQ(loi->Nb_boucle_maxi(), 100);
    EXPECT_EQ(loi->Type_de_deformation(), DEFORMATION_LOGARITHMIQUE);
    EXPECT_EQ(d.f.lecteur->ligne_filtree.find("suite"), 0u);
    EXPECT_EQ(kvtest::CaptureCout([&] { EXPECT_EQ(loi->TestComplet(), 1); }), "");

    DonneesPR d2(c.mot, " E= 1000. nu= 0.25\n loi_ecrouissage COURBEPOLYNOMIALE\n debut_coef= 10. 2. fin_coef\n");
    auto propre = cree();
    d2.Lit(*propre);
    ASSERT_NE(propre->Ecrouissage(), nullptr);
    EXPECT_EQ(propre->Ecrouissage()->NomCourbe(), "_");
    std::unique_ptr<Loi_comp_abstraite> copie(propre->Nouvelle_loi_identique());
    auto* cp = dynamic_cast<Prandtl_Reuss_commun*>(copie.get());
    ASSERT_NE(cp->Ecrouissage(), propre->Ecrouissage());
    EXPECT_EQ(cp->Ecrouissage()->Valeur(1.), 12.);
    copie.reset();
    EXPECT_EQ(propre->Ecrouissage()->Valeur(1.), 12.);
  }
}

// Each reading error: its message, the location line naming the law's class, and the
// exception of a new record.
TEST(Prandtl_ReussDonnees, ErreursDeLecture)
{
  struct Cas
  {
    const char* mot;
    const char* classe;
    const char* bloc;
    const char* message;
  };
  const Cas cas[] = {
      {"PRANDTL_REUSS", "Prandtl_Reuss", " 210000. nu= 0.3\n loi_ecrouissage ecr\n",
       "\n erreur en lecture du module d'young  on attendait la chaine : E= "},
      {"PRANDTL_REUSS1D", "Prandtl_Reuss1D", " E= 210000. 0.3\n loi_ecrouissage ecr\n",
       "\n erreur en lecture du coefficient de poisson  on attendait la chaine : nu= "},
      {"PRANDTL_REUSS2D_D", "Prandtl_Reuss2D_D", " E= 210000. nu= 0.3\n ecr\n",
       "\n erreur en lecture de la loi d'écrouissage  on attendait la chaine : loi_ecrouissage"},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.mot);
    DonneesPR d(c.mot, c.bloc);
    std::unique_ptr<Loi_comp_abstraite> loi(c.classe == std::string("Prandtl_Reuss") ? static_cast<Loi_comp_abstraite*>(new Prandtl_Reuss)
                                            : c.classe == std::string("Prandtl_Reuss1D") ? static_cast<Loi_comp_abstraite*>(new Prandtl_Reuss1D)
                                                                                        : new Prandtl_Reuss2D_D);
    KV_EXPECT_EXCEPTION(loi->LectureDonneesParticulieres(d.f.lecteur.get(), d.courbes, d.fonctions),
                        UtilLecture::ErrNouvelleDonnee,
                        std::string(c.message) + "\n " + c.classe +
                            "::LectureDonneesParticulieres  (UtilLecture * entreePrinc) ");
  }
}

// Completeness: the three missing data, and Poisson's ratios that make a modulus
// infinite.
TEST(Prandtl_ReussDonnees, TestComplet)
{
  struct Cas
  {
    const char* bloc;  // null: the law never read
    const char* message;
  };
  const Cas cas[] = {
      {nullptr, " \n le module d'young n'est pas défini pour  la loi PRANDTL_REUSS\n"
                " \n le coefficient de poisson n'est pas défini pour  la loi PRANDTL_REUSS\n"
                " \n la fonction d'écrouissage n'est pas défini pour  la loi PRANDTL_REUSS\n"},
      {" E= 210000. nu= 0.5\n loi_ecrouissage ecr\n", " \n le coefficient de poisson 0.5 doit etre strictement"},
      {" E= 210000. nu= -1\n loi_ecrouissage ecr\n", " \n le coefficient de poisson -1 doit etre strictement"},
      {" E= 210000. nu= -1.5\n loi_ecrouissage ecr\n", " \n le coefficient de poisson -1.5 doit etre strictement"},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.bloc == nullptr ? "vide" : c.bloc);
    Prandtl_Reuss loi;
    std::unique_ptr<DonneesPR> d;
    if (c.bloc != nullptr)
    {
      d = std::make_unique<DonneesPR>("PRANDTL_REUSS", c.bloc);
      d->Lit(loi);
    }
    const std::string s = kvtest::CaptureCout([&] { EXPECT_EQ(loi.TestComplet(), 0); });
    EXPECT_NE(s.find(c.message), std::string::npos) << s;
  }
}

// The printed law and record: their first lines name the member of the family.
TEST(Prandtl_ReussDonnees, Affichages)
{
  struct Cas
  {
    std::unique_ptr<Loi_comp_abstraite> loi;
    const char* titre;
    const char* titre_record;
  };
  Cas cas[] = {
      {std::make_unique<Prandtl_Reuss>(), " \n loi_de_comportement PRANDTL_REUSS 3D \n E= 210000 nu= 0.3 \n loi_ecrouissage ",
       "\n SaveResulPrandtl_Reuss: \n epsilon_barre= 0 def_plasBB= "},
      {std::make_unique<Prandtl_Reuss1D>(), " \n loi_de_comportement PRANDTL_REUSS1D  \n E= 210000",
       "\n SaveResulPrandtl_Reuss1D: \n epsilon_barre= 0"},
      {std::make_unique<Prandtl_Reuss2D_D>(), " \n loi_de_comportement PRANDTL_REUSS  \n E= 210000",
       "\n SaveResulPrandtl_Reuss2D_D: \n epsilon_barre= 0"},
  };
  for (Cas& c : cas)
  {
    SCOPED_TRACE(c.titre);
    DonneesPR d(c.loi->Nom_comport(), bloc_pr);
    d.Lit(*c.loi);
    EXPECT_EQ(kvtest::CaptureCout([&] { c.loi->Affiche(); }).rfind(c.titre, 0), 0u);
    std::unique_ptr<Loi_comp_abstraite::SaveResul> rec(c.loi->New_et_Initialise());
    EXPECT_EQ(kvtest::CaptureCout([&] { rec->Affiche(); }).rfind(c.titre_record, 0), 0u);
  }
}

// The law's restart record: a registry curve and a curve in place, the controls of the
// return; a wrong curve label stops.
TEST(Prandtl_ReussDonnees, RepriseDeLaLoi)
{
  DonneesPR d("PRANDTL_REUSS1D", " E= 210000.123456789 nu= 0.3\n loi_ecrouissage ecr\n");
  Prandtl_Reuss1D loi;
  d.Lit(loi);
  loi.Change_controle(2.5e-7, 17);
  std::unique_ptr<Prandtl_Reuss1D> relue;
  const std::string record = Relue(d, loi, relue);
  EXPECT_EQ(record.rfind("  module_d'young 210000.12345678901 nu 0.29999999999999999 \n f_ecrouissage ecr ", 0), 0u)
      << record;
  EXPECT_NE(record.find("\n tolerance_algorithme 2.4999999999999999e-07 nb_boucle_maxi 17 "), std::string::npos);
  EXPECT_EQ(relue->Young(), loi.Young());
  EXPECT_EQ(relue->Ecrouissage(), d.courbes.Trouve("ecr"));
  EXPECT_EQ(relue->Tolerance(), 2.5e-7);
  EXPECT_EQ(relue->Nb_boucle_maxi(), 17);

  DonneesPR d2("PRANDTL_REUSS2D_D", " E= 1000. nu= 0.25\n loi_ecrouissage COURBEPOLYNOMIALE\n debut_coef= 10. 2. fin_coef\n");
  Prandtl_Reuss2D_D propre;
  d2.Lit(propre);
  std::unique_ptr<Prandtl_Reuss2D_D> relue2;
  Relue(d2, propre, relue2);
  ASSERT_NE(relue2->Ecrouissage(), nullptr);
  EXPECT_EQ(relue2->Ecrouissage()->Valeur(2.), 14.);

  std::string faux = record;
  faux.replace(faux.find("f_ecrouissage"), 13, "g_ecrouissage");
  std::istringstream ent(faux);
  Prandtl_Reuss1D autre;
  KV_EXPECT_STOP(autre.Lecture_base_info_loi(ent, 1, d.refs, d.courbes, d.fonctions),
                 "\n erreur en lecture de la fonction d'ecrouissage, on attendait f_ecrouissage et on a lue "
                 "g_ecrouissage\n Prandtl_Reuss1D::Lecture_base_info_loi(...");
}

// The point record: only the values at t are saved; reading them back sets the values at
// t+dt too, so that a commit right after a restart keeps the plastic history.
TEST(Prandtl_ReussDonnees, RepriseDuRecord)
{
  LoiAuPoint<Prandtl_Reuss> l;
  kvtest::PointMetriqueEssai p(Id3, Id3);
  Pas(l.loi, *l.rec, p, 0.01);
  auto& rec = dynamic_cast<Prandtl_Reuss::SaveResulPrandtl_Reuss&>(*l.rec);
  ASSERT_GT(rec.epsilon_barre_t, 0.);
  std::ostringstream sort;
  l.rec->Ecriture_base_info(sort, 2);
  EXPECT_EQ(sort.str().rfind("  epsb_t ", 0), 0u) << sort.str();
  EXPECT_NE(sort.str().find("  def_plasBB_t "), std::string::npos) << sort.str();

  std::unique_ptr<Loi_comp_abstraite::SaveResul> relu(l.loi.New_et_Initialise());
  std::istringstream ent(sort.str());
  relu->Lecture_base_info(ent, 2);
  EXPECT_FALSE(ent.fail());
  std::ostringstream sort2;
  relu->Ecriture_base_info(sort2, 2);
  EXPECT_EQ(sort2.str(), sort.str());
  // the first commit after the restart, before any computation
  relu->TdtversT();
  const auto& r = dynamic_cast<const Prandtl_Reuss::SaveResulPrandtl_Reuss&>(*relu);
  EXPECT_EQ(r.epsilon_barre_t, rec.epsilon_barre_t);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) EXPECT_EQ(r.def_plasBB_t(i, j), rec.def_plasBB_t(i, j));
  EXPECT_EQ(relu->Deformation_plastique(), rec.epsilon_barre_t);
  // a copy and an assignment carry the four values
  std::unique_ptr<Loi_comp_abstraite::SaveResul> copie(rec.Nevez_SaveResul());
  std::unique_ptr<Loi_comp_abstraite::SaveResul> affecte(l.loi.New_et_Initialise());
  *affecte = rec;
  for (auto* c : {copie.get(), affecte.get()})
  {
    const auto& x = dynamic_cast<const Prandtl_Reuss::SaveResulPrandtl_Reuss&>(*c);
    EXPECT_EQ(x.epsilon_barre, rec.epsilon_barre);
    EXPECT_EQ(x.epsilon_barre_t, rec.epsilon_barre_t);
    EXPECT_EQ(x.def_plasBB(1, 1), rec.def_plasBB(1, 1));
    EXPECT_EQ(x.def_plasBB_t(2, 1), rec.def_plasBB_t(2, 1));
  }
}

// A law and its records restarted in the middle of a plastic path go on exactly as the
// uninterrupted run: the same stresses and histories, to the last digit.
TEST(Prandtl_ReussDonnees, CheminRepris)
{
  LoiAuPoint<Prandtl_Reuss> l;
  kvtest::PointMetriqueEssai p(Id3, Id3);
  const double avant[] = {0.004, 0.008, 0.012};
  const double apres[] = {0.011, 0.014, 0.0, -0.008, -0.012};
  for (double a : avant) Pas(l.loi, *l.rec, p, a);
  // the restart: the law and the record through their texts
  std::unique_ptr<Prandtl_Reuss> loi2;
  Relue(l.d, l.loi, loi2);
  std::ostringstream sort;
  l.rec->Ecriture_base_info(sort, 2);
  std::unique_ptr<Loi_comp_abstraite::SaveResul> rec2(loi2->New_et_Initialise());
  std::istringstream ent(sort.str());
  rec2->Lecture_base_info(ent, 2);
  kvtest::PointMetriqueEssai p2(Id3, Id3);
  for (double a : apres)
  {
    SCOPED_TRACE("a= " + std::to_string(a));
    Pas(l.loi, *l.rec, p, a);
    Pas(*loi2, *rec2, p2, a);
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j)
      {
        EXPECT_EQ(p2.sigHH(i, j), p.sigHH(i, j));
        EXPECT_EQ((*p2.d_sigHH(3))(i, j), (*p.d_sigHH(3))(i, j));
      }
    EXPECT_EQ(rec2->Deformation_plastique(), l.rec->Deformation_plastique());
  }
  EXPECT_GT(l.rec->Deformation_plastique(), 0.);
}
