// The uniaxial-stress wrapper's reading errors, its restart record (the upper bounds
// included, a record without them still read), what a restarted law derives from its
// inner law, the point record's restart, and its output quantities.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>

#include "BarreCP2Essai.h"
#include "KvTestSupport.h"
#include "frame/ParaGlob.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "laws/plane_stress_wrappers/LoiContraintesPlanesDouble.h"
#include "nodes/LesReferences.h"
#include "quantities/Tab_Grandeur_scalaire.h"

namespace {

using kvtest::BarreCP2;
using Save = LoiContraintesPlanesDouble::SaveResul_LoiContraintesPlanesDouble;

// Sets the temperatures of the point being computed.
class CP2AvecTemperature : public LoiContraintesPlanesDouble
{
 public:
  // Gives the three temperatures the same value, so the point sees no thermal increment, and aims
  // the temperature pointer at this object's own field. That pointer is good for as long as the
  // law lives. The value reaches the inner law through the RepercuteChangeTemperature call that
  // follows in the test.
  void Temperature(double T)
  {
    temperature_0 = temperature_t = temperature_tdt = T;
    temperature = &temperature_tdt;
  }
};

// The four ratio bounds differ from one another (0.01, 50, 0.02, 60), so a reader or writer that
// swaps h with b, or a lower bound with an upper one, shows up. One tolerance comes from a named
// function and the other is a plain number, which covers both forms.
const char* const bloc_complet =
    "NEWTON_LOCAL avec_parametres_de_reglage_\n"
    " nb_iteration_maxi_ 12 nb_dichotomie_maxi_ 3 tolerance_residu_ =fonction_nD: f_tol\n"
    " tolerance_residu_rel_ 2.e-4 maxi_delta_var_eps_sur_iter_pour_Newton_ 0.3\n"
    " mini_hsurh0_ 0.01 maxi_hsurh0_ 50. mini_bsurb0_ 0.02 maxi_bsurb0_ 60. sortie_post_ 1\n"
    "fin_parametres_reglage_Algo_Newton_\n"
    "ISOELAS\n 200000. 0.3\n"
    "fin_loi_contrainte_plane_double\n";

// The tests compare these records as text, so the writing must be repeatable: cas 1 gives the full
// record and cas 2 the incremental one.
std::string Enregistrement(LoiContraintesPlanesDouble& loi, int cas)
{
  std::ostringstream s;
  // Seventeen significant digits are enough to recover a double exactly; with the stream's default
  // of six, a value could change in a write and read cycle.
  s.precision(17);
  loi.Ecriture_base_info_loi(s, cas);
  return s.str();
}

// The receiving side of a restart: a law that has read no command block, with its own empty
// reference lists. Its type is the derived one so that a test can set the temperature after the
// restart.
struct Relu
{
  std::unique_ptr<CP2AvecTemperature> loi = std::make_unique<CP2AvecTemperature>();
  LesReferences refs;
};

TEST(LoiContraintesPlanesDoubleReprise, LectureDesReglages)
{
  const kvtest::Espace3 espace;
  kvtest::DonneesCP2 d("LOI_CONTRAINTES_PLANES_DOUBLE", bloc_complet);
  LoiContraintesPlanesDouble loi;
  d.Lit(loi);
  EXPECT_EQ(loi.Type_de_contrainte(), NEWTON_LOCAL);
  EXPECT_EQ(loi.Mini_hsurh0(), 0.01);
  EXPECT_EQ(loi.Maxi_hsurh0(), 50.);
  EXPECT_EQ(loi.Mini_bsurb0(), 0.02);
  EXPECT_EQ(loi.Maxi_bsurb0(), 60.);
  EXPECT_EQ(loi.Sortie_post(), 1);
  EXPECT_EQ(loi.Maxi_delta_var_eps_sur_iter_pour_Newton(), 0.3);
  // Fatal on failure, because the next line dereferences the pointer.
  ASSERT_NE(loi.Fct_tolerance_residu(), nullptr);
  EXPECT_EQ(loi.Fct_tolerance_residu()->NomFonction(), "f_tol");
  // The relative tolerance was given as the number 2.e-4, so no function is attached to it.
  EXPECT_EQ(loi.Fct_tolerance_residu_rel(), nullptr);
  EXPECT_EQ(loi.Id_categorie(), loi.Loi_associee()->Id_categorie());
  EXPECT_EQ(loi.TestComplet(), 1);
  // "NEWTON_LOCAL" alone: every default
  kvtest::DonneesCP2 d0("LOI_CONTRAINTES_PLANES_DOUBLE", "NEWTON_LOCAL\nISOELAS\n 200000. 0.3\nfin_loi_contrainte_plane_double\n");
  LoiContraintesPlanesDouble l0;
  d0.Lit(l0);
  // These defaults differ from the values in bloc_complet (0.001 against 0.01, 1000 against 60,
  // 0.1 against 0.3), so the checks on the first law prove that its settings were really read.
  EXPECT_EQ(l0.Mini_hsurh0(), 0.001);
  EXPECT_EQ(l0.Maxi_bsurb0(), 1000.);
  EXPECT_EQ(l0.Maxi_delta_var_eps_sur_iter_pour_Newton(), 0.1);
  EXPECT_EQ(l0.Fct_tolerance_residu(), nullptr);
}

TEST(LoiContraintesPlanesDoubleReprise, ErreursDeLecture)
{
  const kvtest::Espace3 espace;
  // Each case pairs a faulty block with a fragment of the console text it must produce. The
  // fragment is searched for inside the output, so whatever surrounds it, such as a file name,
  // does not matter.
  struct Cas
  {
    const char* bloc;
    const char* message;
  } cas[] = {
      {"RIEN_CONTRAINTE_MATHEMATIQUE\nISOELAS\n 200000. 0.3\nfin\n",
       "\nErreur : valeur incorrecte du type de contrainte lue !: RIEN_CONTRAINTE_MATHEMATIQUE \n"},
      {"PENALISATION fac= 50 prec= 0.01\nISOELAS\n 200000. 0.3\nfin\n",
       "\n erreur en lecture de la loi Contraintes planes, on attendait le mot cle prec= alors que l'on a lue fac="},
      {"PERTURBATION\nISOELAS\n 200000. 0.3\nfin\n",
       "\n erreur en lecture du type de perturbation : pour l'instant seule  le type: deformation_transversale , est "
       "pris en compte "},
      {"NEWTON_LOCAL avec_parametres_de_reglage_\n mot_inconnu_ 3\nfin_parametres_reglage_Algo_Newton_\n",
       "\n erreur en lecture d'un parametre, le mot cle est inconnu  on a lu : mot_inconnu_ (loi LOI_CONTRAINTES_PLANES_DOUBLE), fichier "},
      {"NEWTON_LOCAL avec_parametres_de_reglage_\n nb_iteration_maxi_ vingt\nfin_parametres_reglage_Algo_Newton_\n",
       "\n erreur de lecture inconnue  "},
      {"NEWTON_LOCAL avec_parametres_de_reglage_\nmasse_volumique\n",
       " fin_parametres_reglage_Algo_Newton_ et par contre la ligne courante contient un mot cle global  "},
      // keywords of the plane-stress wrapper's block that this one does not have
      {"NEWTON_LOCAL avec_parametres_de_reglage_\n mini_delta_x_ 1.e-10\nfin_parametres_reglage_Algo_Newton_\n",
       "\n erreur en lecture d'un parametre, le mot cle est inconnu  on a lu : mini_delta_x_ (loi LOI_CONTRAINTES_PLANES_DOUBLE), fichier "},
      {"NEWTON_LOCAL avec_parametres_de_reglage_\n permet_affichage_specifique_newton_ 3\n"
       "fin_parametres_reglage_Algo_Newton_\n",
       "\n erreur en lecture d'un parametre, le mot cle est inconnu  on a lu : permet_affichage_specifique_newton_ (loi LOI_CONTRAINTES_PLANES_DOUBLE), fichier "},
      {"NEWTON_LOCAL avec_parametres_de_reglage_\n tolerance_residu_ =fonction_nD: f_deux\n"
       "fin_parametres_reglage_Algo_Newton_\nISOELAS\n 200000. 0.3\nfin\n",
       "\n erreur en lecture, la fonction f_deux est une fonction vectorielle a   2 composantes alors qu'elle "
       "devrait etre scalaire !  elle n'est donc pas utilisable !! "},
      {"NEWTON_LOCAL\nLOI_ISO_THERMO\n alphaT= 1.e-5 lambda= 0.2 cp= 1000\nfin_thermique_isotrope\nfin\n",
       "\n erreur1 en lecture des lois constitutives elementaire d'une loi LoiContraintesPlanesDouble"},
  };
  for (const Cas& c : cas)
  {
    // A fresh reader and a fresh law for each case: the error stops the reading partway through
    // the block, and neither can serve for the next one.
    kvtest::DonneesCP2 d("LOI_CONTRAINTES_PLANES_DOUBLE", c.bloc);
    LoiContraintesPlanesDouble loi;
    bool leve = false;
    // The try block sits inside the captured lambda, so the exception ends there, the capture
    // finishes normally and the printed text is available to the checks below.
    const std::string dit = kvtest::CaptureCout([&] {
      try
      {
        loi.LectureDonneesParticulieres(d.f.lecteur.get(), d.courbes, d.fonctions);
      }
      catch (UtilLecture::ErrNouvelleDonnee& e)
      {
        // Being thrown is not enough: the reading error must carry the code -1. Another exception
        // type falls into the catch-all and leaves leve false, so the case fails with its block
        // and output printed instead of ending the loop.
        leve = (e.code == -1);
      }
      catch (...)
      {
      }
    });
    EXPECT_TRUE(leve) << c.bloc << dit;
    EXPECT_NE(dit.find(c.message), std::string::npos) << c.bloc << dit;
  }
}

// Case 1 written, read back into a law built by default, written again: the same text;
// the upper bounds come back; the category and the thermal dependence come from the inner
// law, as after reading the command file.
TEST(LoiContraintesPlanesDoubleReprise, EnregistrementLoiReluIdentique)
{
  const kvtest::Espace3 espace;
  // The law points at f_tol inside this object's function registry. Declared before the laws, it
  // is destroyed after them.
  kvtest::DonneesCP2 d("LOI_CONTRAINTES_PLANES_DOUBLE", bloc_complet);
  LoiContraintesPlanesDouble loi;
  d.Lit(loi);
  for (int cas : {1, 2})
  {
    const std::string texte = Enregistrement(loi, cas);
    Relu r;
    // The incremental record does not describe the law itself, so the receiving law is first built
    // from the full record, in the order a restart needs.
    if (cas == 2)
    {
      std::istringstream e1(Enregistrement(loi, 1));
      r.loi->Lecture_base_info_loi(e1, 1, r.refs, d.courbes, d.fonctions);
    }
    std::istringstream ent(texte);
    r.loi->Lecture_base_info_loi(ent, cas, r.refs, d.courbes, d.fonctions);
    // Comparing the rewritten text covers each item that is written; the accessor checks below add
    // what the law derives on reading.
    EXPECT_EQ(Enregistrement(*r.loi, cas), texte) << cas;
    if (cas == 1)
    {
      EXPECT_EQ(r.loi->Maxi_hsurh0(), 50.);
      EXPECT_EQ(r.loi->Maxi_bsurb0(), 60.);
      EXPECT_EQ(r.loi->Mini_bsurb0(), 0.02);
      EXPECT_EQ(r.loi->Id_categorie(), loi.Id_categorie());
      EXPECT_EQ(r.loi->TestComplet(), 1);
      // Same address, not just the same name: the restarted law finds its function in the registry
      // passed to the reader, and d.fonctions serves both laws here.
      EXPECT_EQ(r.loi->Fct_tolerance_residu(), loi.Fct_tolerance_residu());
    }
    else
    {
      // a law without history of its own writes only its inner law's record
      std::ostringstream interne;
      interne.precision(17);
      // Loi_associee returns a pointer to const, while the writing method is not const, hence the
      // cast.
      const_cast<Loi_comp_abstraite*>(loi.Loi_associee())->Ecriture_base_info_loi(interne, 2);
      EXPECT_EQ(texte, interne.str());
    }
  }
}

// A record written without the upper bounds (before they were kept) still reads: the
// bounds are the defaults, the rest as written.
TEST(LoiContraintesPlanesDoubleReprise, EnregistrementSansBornesSuperieures)
{
  const kvtest::Espace3 espace;
  kvtest::DonneesCP2 d("LOI_CONTRAINTES_PLANES_DOUBLE", bloc_complet);
  LoiContraintesPlanesDouble loi;
  d.Lit(loi);
  std::string texte = Enregistrement(loi, 1);
  // This must match the writer's layout to the character, line breaks included. 50 and 60 print
  // without decimals even at 17 digits.
  const std::string bornes = "\n maxi_hsurh0: 50\n maxi_bsurb0: 60";
  const size_t pos = texte.find(bornes);
  // Stops here if the layout has changed; erase called with npos would throw instead of giving a
  // readable failure.
  ASSERT_NE(pos, std::string::npos) << texte;
  std::string ancien = texte;
  ancien.erase(pos, bornes.size());
  Relu r;
  std::istringstream ent(ancien);
  r.loi->Lecture_base_info_loi(ent, 1, r.refs, d.courbes, d.fonctions);
  EXPECT_EQ(r.loi->Maxi_hsurh0(), 1000.);
  EXPECT_EQ(r.loi->Maxi_bsurb0(), 1000.);
  // A lower bound and the output flag are checked as well, to show that the absent lines did not
  // shift the reading of other fields.
  EXPECT_EQ(r.loi->Mini_bsurb0(), 0.02);
  EXPECT_EQ(r.loi->Sortie_post(), 1);
  EXPECT_EQ(r.loi->TestComplet(), 1);
  std::string attendu = texte;
  // Rewriting yields the current layout, with the default bounds written out. The position found
  // in texte still holds, since attendu is an unmodified copy of it.
  attendu.replace(pos, bornes.size(), "\n maxi_hsurh0: 1000\n maxi_bsurb0: 1000");
  EXPECT_EQ(Enregistrement(*r.loi, 1), attendu);
}

// A restarted wrapper over a thermo-dependent inner law is thermo-dependent, so that the
// drivers hand it its temperature, and it hands the inner law that temperature.
TEST(LoiContraintesPlanesDoubleReprise, RepriseThermoDependante)
{
  const kvtest::Espace3 espace;
  kvtest::DonneesCP2 d("LOI_CONTRAINTES_PLANES_DOUBLE",
                       "NEWTON_LOCAL avec_parametres_de_reglage_\n tolerance_residu_ 1.e-9 nb_iteration_maxi_ 20\n"
                       "fin_parametres_reglage_Algo_Newton_\n"
                       "ISOELAS\n thermo_dependant_ COURBEPOLYNOMIALE\n debut_coef= 50. 2. fin_coef 0.2\n"
                       "fin_loi_contrainte_plane_double\n");
  LoiContraintesPlanesDouble loi;
  d.Lit(loi);
  ASSERT_TRUE(loi.ThermoDependante());
  Relu r;
  std::istringstream ent(Enregistrement(loi, 1));
  r.loi->Lecture_base_info_loi(ent, 1, r.refs, d.courbes, d.fonctions);
  EXPECT_TRUE(r.loi->ThermoDependante());
  EXPECT_EQ(r.loi->Id_categorie(), loi.Id_categorie());
  // at T = 100 the inner law has E = 250: the axial stress E e11
  r.loi->Temperature(100.);
  // Must follow the setting of the temperature, and come before the stress computation, so that
  // the inner law evaluates its modulus at 100.
  r.loi->RepercuteChangeTemperature(TEMPS_tdt);
  BarreCP2 p({1., 0., 0.}, {1.001, 0., 0.});
  std::unique_ptr<Loi_comp_abstraite::SaveResul> rec(r.loi->New_et_Initialise());
  r.loi->IndiqueSaveResult(rec.get());
  Tenseur1HH sig;
  kvtest::SigmaLoi(*r.loi, p, sig);
  // With E = 50 + 2 x 100 = 250 and an Almansi strain of 1/2 (1 - 1/1.001^2), about 9.985e-4, the
  // stress is about 0.2496. A temperature left at zero would give E = 50 and about 0.05, far
  // outside the tolerance.
  EXPECT_NEAR(p.Sigma_axiale(sig), 250. * p.Almansi(), 1e-6);
}

// The point record: full and incremental records read back identically, frames included.
TEST(LoiContraintesPlanesDoubleReprise, EnregistrementPointReluIdentique)
{
  const kvtest::Espace3 espace;
  kvtest::DonneesCP2 d("LOI_CONTRAINTES_PLANES_DOUBLE", bloc_complet);
  LoiContraintesPlanesDouble loi;
  d.Lit(loi);
  std::unique_ptr<Loi_comp_abstraite::SaveResul> rec(loi.New_et_Initialise());
  // never computed: no frames
  {
    std::ostringstream s;
    rec->Ecriture_base_info(s, 1);
    // A record that has seen no computation writes a marker in place of each frame, so the reader
    // can tell an absent frame from a null one.
    EXPECT_NE(s.str().find("meti_ref_00_pas_affectee  meti_ref_t_pas_affectee  "), std::string::npos) << s.str();
  }
  loi.IndiqueSaveResult(rec.get());
  // The direction has unit length (0.36 + 0.2304 + 0.4096 = 1) and the second vector is 1.01 times
  // the first, so this is a pure stretch of 1 % along a skew axis.
  BarreCP2 p({0.6, 0.48, 0.64}, {0.606, 0.4848, 0.6464});
  kvtest::CaptureCout([&] { kvtest::DSigmaLoi(loi, p); });
  // Commits the computed state: the ratios at t, which the comparisons below use, take the
  // converged values.
  rec->TdtversT();
  for (int cas : {1, 2})
  {
    std::ostringstream s;
    s.precision(17);
    rec->Ecriture_base_info(s, cas);
    std::unique_ptr<Loi_comp_abstraite::SaveResul> lu(loi.New_et_Initialise());
    // As for the law, the incremental record completes a point that has already read the full one.
    if (cas == 2)
    {
      std::ostringstream s1;
      s1.precision(17);
      rec->Ecriture_base_info(s1, 1);
      std::istringstream e1(s1.str());
      lu->Lecture_base_info(e1, 1);
    }
    std::istringstream ent(s.str());
    lu->Lecture_base_info(ent, cas);
    std::ostringstream s2;
    s2.precision(17);
    lu->Ecriture_base_info(s2, cas);
    EXPECT_EQ(s2.str(), s.str()) << cas;
    const Save& a = dynamic_cast<const Save&>(*rec);
    const Save& b = dynamic_cast<const Save&>(*lu);
    // The ratio read back as current equals the one committed at t: a restarted point begins from
    // the converged state. Exact equality is possible thanks to the 17 digits.
    EXPECT_EQ(b.bsurb0, a.b_tsurb0);
    EXPECT_EQ(b.hsurh0, a.h_tsurh0);
    EXPECT_FALSE(b.meti_ref_00.Vide());
  }
}

// Output: seven quantities without sortie_post (nine with it), and the thickness and
// width strains of the record's ratios.
TEST(LoiContraintesPlanesDoubleReprise, GrandeursParticulieres)
{
  const kvtest::Espace3 espace;
  for (int sortie : {0, 1})
  {
    kvtest::DonneesCP2 d("LOI_CONTRAINTES_PLANES_DOUBLE",
                         std::string("NEWTON_LOCAL avec_parametres_de_reglage_\n sortie_post_ ") +
                             std::to_string(sortie) +
                             "\nfin_parametres_reglage_Algo_Newton_\nISOELAS\n 200000. 0.3\nfin_loi_contrainte_plane_double\n");
    LoiContraintesPlanesDouble loi;
    d.Lit(loi);
    List_io<TypeQuelconque> liste, seule;
    // The inner law's own list is taken separately, so the count below isolates what the wrapper
    // adds, whatever the inner law offers.
    loi.Loi_associee()->ListeGrandeurs_particulieres(true, seule);
    loi.ListeGrandeurs_particulieres(true, liste);
    EXPECT_EQ(liste.size(), seule.size() + (sortie ? 9u : 7u)) << sortie;
    std::unique_ptr<Loi_comp_abstraite::SaveResul> rec(loi.New_et_Initialise());
    Save& s = dynamic_cast<Save&>(*rec);
    // The ratios are set by hand, without any computation, so the expected strains follow from
    // them alone. The zero width ratio is the edge case, since the strain formula divides by its
    // square.
    s.hsurh0 = 0.5;
    s.bsurb0 = 0.;
    // One counter per entry of the list, in the same order and starting at zero; the loop below
    // therefore advances both iterators together.
    std::list<int> decal(liste.size(), 0);
    loi.Grandeur_particuliere(true, liste, rec.get(), decal);
    // each of the wrapper's own quantities filled once
    int propres = 0;
    auto id = decal.begin();
    for (auto it = liste.begin(); it != liste.end(); ++it, ++id)
      if (it->EnuTypeQuelconque().EnumTQ() == DEF_LARGEUR || it->EnuTypeQuelconque().EnumTQ() == DEF_P_DANS_V_A ||
          it->EnuTypeQuelconque().EnumTQ() == ENERGIE_VISQUEUSE_INDIVIDUELLE_A_CHAQUE_LOI_A_T ||
          it->EnuTypeQuelconque().EnumTQ() == NB_ITER_TOTAL_RESIDU)
      {
        EXPECT_EQ(*id, 1) << sortie;
        ++propres;
      }
    EXPECT_EQ(propres, sortie ? 4 : 3);
    for (TypeQuelconque& q : liste)
    {
      const EnumTypeQuelconque e = q.EnuTypeQuelconque().EnumTQ();
      if (e == DEF_EPAISSEUR)
      {
        // Almansi strain of the thickness ratio 0.5: 1/2 (1 - 1/0.25) = 1/2 (1 - 4) = -1.5.
        EXPECT_NEAR(dynamic_cast<Tab_Grandeur_scalaire_double&>(*q.Grandeur_pointee())(1), -1.5, 1e-15);
      }
      if (e == DEF_LARGEUR)
      {
        // For a zero ratio the output is exactly 0, where 1/2 (1 - 1/r^2) would be infinite.
        EXPECT_EQ(dynamic_cast<Tab_Grandeur_scalaire_double&>(*q.Grandeur_pointee())(1), 0.);
      }
    }
  }
}

}  // namespace
