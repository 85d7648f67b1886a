// The algorithm base: construction from a command file, copy, the refusals of the
// factory, the internal containers and the global quantities registered once.

#include <algorithm>
#include <cmath>
#include <list>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "LesMaillagesLu.h"
#include "RepertoireTemporaire.h"
#include "algorithms/Algori.h"
#include "control/ParaAlgoControle.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "functions/fonctions_nD/Fonction_expression_litterale_nD.h"
#include "quantities/Grandeur_scalaire.h"

namespace
{
// The least concrete algorithm: the operations of a calculation do nothing; the members
// of the base are reachable for the checks.
class AlgoEssaiBase : public Algori
{
 public:
  // Only the type non_dynamique and the value true are fixed here. The two lists and the reader go
  // straight to the base, so the state seen after construction is the work of the base
  // constructor.
  AlgoEssaiBase(UtilLecture& lec, const std::list<EnumSousTypeCalcul>& st, const std::list<bool>& ast)
      : Algori(non_dynamique, true, st, ast, lec)
  {
  }
  // The copy tests run through this one. Being defaulted, it leaves every decision about what is
  // duplicated, shared or reset to the base's copy constructor.
  AlgoEssaiBase(const AlgoEssaiBase&) = default;
  // Through the constructor that must not be used.
  AlgoEssaiBase() = default;
  // The static_cast checks nothing: the argument must really be an AlgoEssaiBase. The result is a
  // new heap object that the caller has to delete.
  Algori* New_idem(const Algori* a) const override { return new AlgoEssaiBase(*static_cast<const AlgoEssaiBase*>(a)); }
  // With empty bodies here and in the overrides below, a value observed by a test comes from the
  // base or from the test itself, not from a calculation step.
  void Execution(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                 LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*) override
  {
  }
  void InitAlgorithme(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                      LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*) override
  {
  }
  void MiseAJourAlgo(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                     LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*) override
  {
  }
  void CalEquilibre(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                    LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*,
                    Tableau<Fonction_nD*>*) override
  {
  }
  void FinCalcul(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                 LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*) override
  {
  }
  void SchemaXML_Algori(std::ofstream&, const Enum_IO_XML) const override {}
  void Ecrit_Base_info_Parametre(std::ostream&, const int&) override {}
  void Lecture_Base_info_Parametre(std::istream&, const int&, bool) override {}
  void Info_commande_parametres(UtilLecture&) override {}

  using Algori::E_cin_tdt;
  using Algori::fct_nD_modulation_precision;
  using Algori::E_int_tdt;
  using Algori::Lecture_drapeaux_combiner;
  using Algori::energFrottement;
  using Algori::energTotal;
  using Algori::icharge;
  using Algori::lesTempsCpu;
  using Algori::liste_vecteurs_globaux;
  using Algori::listeGrandeurs;
  using Algori::mode_debug;
  using Algori::moyenne_glissante;
  using Algori::compteur_entre_relax;
  using Algori::compteur_dX_ok;
  using Algori::compteur_test_fin;
  using Algori::paraTypeCalcul;
  using Algori::vglob_stat;
  using Algori::vol_total2D_avec_plan_ref;
  using Algori::volume_total_matiere;
};

// A mesh of three nodes and no element, in the dimension of the problem.
std::string Points(const std::string& nom, int dim)
{
  // Coordinate i of node n is n + 0.5 * i, so no two nodes coincide. In dimension 3, node 2 is
  // written "2 2.5 3 3.5".
  std::ostringstream s;
  s << "nom_maillage " << nom << "\nnoeuds\n3 NOEUDS\n";
  for (int n = 1; n <= 3; ++n)
  {
    s << n;
    for (int i = 1; i <= dim; ++i) s << " " << n + 0.5 * i;
    s << "\n";
  }
  // The element section is still written, with a count of zero.
  s << "elements\n0 ELEMENTS\n";
  return s.str();
}

// A problem of dimension dim with nb meshes read from the command file, and an
// algorithm built on its reader.
struct Probleme
{
  // calc is initialised with the dimension before the body runs, since the body needs its reader
  // and its Lit or Prepare step.
  Probleme(int dim, int nb) : calc(dim)
  {
    // Gathers one inclusion line per mesh. For nb = 2 it ends as "< m1.kor" and "< m2.kor" on two
    // lines, placed ahead of the calculation type.
    std::string info;
    for (int m = 1; m <= nb; ++m)
    {
      const std::string nom = "m" + std::to_string(m);
      // The file name is relative, which is why each test creates its RepertoireTemporaire before
      // its Probleme.
      RepertoireTemporaire::Ecrire(nom + ".kor", Points(nom, dim));
      info += "< " + nom + ".kor\n";
    }
    if (nb == 0)
      calc.Prepare("TYPE_DE_CALCUL\n");  // a collection without any mesh
    else
      calc.Lit(info + "TYPE_DE_CALCUL\n");
    // Comes after Lit or Prepare because the base constructor receives the reader those calls set
    // up. Both lists are still empty at this point.
    algo = std::make_unique<AlgoEssaiBase>(*calc.lec, sous_types, flags);
  }
  // Asks for the volumes between the surface and the reference planes.
  void AvecVolumes()
  {
    // Call this before Preparation_conteneurs_interne: a second preparation changes nothing, so an
    // option switched on later would not bring the volume names in.
    RepertoireTemporaire::Ecrire("para.info", "para_calculs_geometriques\nCAL_VOL_TOTAL_ENTRE_SURFACE_ET_PLANS_REF 1\n"
                                              "resultats\n");
    // A separate reader is used for this small file, so the one the algorithm was built on is not
    // involved.
    std::unique_ptr<UtilLecture> lec = Lecteur("para");
    ParaAlgoControle p;
    // The capture keeps whatever the reading prints out of the test output. Inside it the order
    // matters: open the file, move to the first record, then let the control set read from there.
    kvtest::CaptureCout([&] {
      lec->OuvrirFichier();
      lec->NouvelleDonnee();
      p.Lecture_paraAlgoControle(*lec);
    });
    algo->Init_ParaAlgoControle(p);
  }

  // Member order counts. Destruction runs in reverse, so the algorithm goes first, while the
  // reader and the meshes held by calc still exist.
  Calcul calc;
  std::list<EnumSousTypeCalcul> sous_types;
  std::list<bool> flags;
  // Held by pointer so that a test can destroy the algorithm early with reset() and look at what
  // remains in ParaGlob.
  std::unique_ptr<AlgoEssaiBase> algo;
};

// Reads a registered quantity by its enum value. An absent one gives NAN, which equals nothing, so
// an EXPECT_EQ on it fails instead of dereferencing a null pointer; a passing check therefore also
// proves the registration.
double Valeur(Enum_GrandeurGlobale g)
{
  const TypeQuelconque* q = ParaGlob::param->GrandeurGlobal(g);
  return q == nullptr ? NAN : q->GrandeurNumOrdre(1);
}

// Tests compare this count before and after an action to see whether anything new was registered.
std::size_t NbGrandeursGlobales()
{
  std::list<std::string> l;
  ParaGlob::param->Recup_list_GrandeurGlobal(l);
  return l.size();
}

// Looks up by name, as the per-mesh quantities such as "vol_total2D_avec_plan_xy_2" are reached by
// name in these tests.
bool Enregistree(const std::string& nom) { return ParaGlob::param->GrandeurGlobal(nom) != nullptr; }

// Whether the address lies inside the object.
bool Dans(const void* p, const Algori& a)
{
  // Compares byte addresses over the half-open range [b, b + size). The size is that of
  // AlgoEssaiBase although the parameter is an Algori, so the object passed must be a complete
  // AlgoEssaiBase. Storage allocated on the heap by a member lies outside the range and gives
  // false.
  const char* b = reinterpret_cast<const char*>(&a);
  const char* c = static_cast<const char*>(p);
  return c >= b && c < b + sizeof(AlgoEssaiBase);
}
}  // namespace

// ------------------------------------------------------------------ construction

TEST(Algori, ConstructionDepuisLeFichierDeCommande)
{
  RepertoireTemporaire rep;
  Probleme pb(3, 1);
  AlgoEssaiBase& a = *pb.algo;
  EXPECT_EQ(a.TypeDeCalcul(), non_dynamique);
  EXPECT_EQ(a.Num_increment(), 0);
  EXPECT_EQ(a.PhaseDeConvergence(), 0);
  EXPECT_EQ(a.Arret_A_Equilibre_Statique(), 0);
  EXPECT_EQ(a.Num_restart(), 0);
  // The moving average starts from a huge value, not from zero.
  EXPECT_EQ(a.moyenne_glissante, ConstMath::tresgrand);
  EXPECT_EQ(a.lesTempsCpu.Taille(), 18);
  // Without a modulation function the equilibrium precision is the plain one of the control set.
  EXPECT_EQ(a.Precision_equilibre(), a.ParaAlgoControle_de_lalgo().Precision());
  // its control set is the active one
  EXPECT_EQ(ParaGlob::param->ParaAlgoControleActifs(), &a.ParaAlgoControle_de_lalgo());
  // no norm passes before the first test
  EXPECT_EQ(Valeur(norme_de_convergence), 1e10);
  // Zero here also means registered, since a missing quantity would read as NAN.
  EXPECT_EQ(Valeur(compteur_iteration_algo_global), 0.);
  EXPECT_EQ(Valeur(maxvarddl), 0.);
  // These two must be absent after the base constructor alone, which is different from being
  // present with the value 0.
  EXPECT_EQ(ParaGlob::param->GrandeurGlobal(puissance_bulk_viscosity), nullptr);
  EXPECT_EQ(ParaGlob::param->GrandeurGlobal(amor_cinet_visqueux), nullptr);
}

TEST(Algori, VolumesEnregistresSelonLaDimension)
{
  // Expected planes besides yz, which is registered in all three dimensions: xz appears from
  // dimension 2 and xy only in dimension 3.
  struct Cas
  {
    int dim;
    bool xy, xz;
  };
  for (const Cas c : {Cas{1, false, false}, Cas{2, false, true}, Cas{3, true, true}})
  {
    SCOPED_TRACE(c.dim);
    RepertoireTemporaire rep;
    Probleme pb(c.dim, 1);
    // Neither AvecVolumes nor the container preparation has been called, so these registrations
    // come from the constructor.
    EXPECT_NE(ParaGlob::param->GrandeurGlobal(vol_total2D_avec_plan_yz), nullptr);
    EXPECT_EQ(ParaGlob::param->GrandeurGlobal(vol_total2D_avec_plan_xz) != nullptr, c.xz);
    EXPECT_EQ(ParaGlob::param->GrandeurGlobal(vol_total2D_avec_plan_xy) != nullptr, c.xy);
  }
}

TEST(Algori, PrecisionModuleeParUneFonctionDesGrandeursGlobales)
{
  RepertoireTemporaire rep;
  Probleme pb(3, 1);
  AlgoEssaiBase& a = *pb.algo;
  // Taken before the function is installed, to serve as the unmodulated reference.
  const double precision = a.ParaAlgoControle_de_lalgo().Precision();
  // The function has one argument, the global quantity energie_elastique, and returns the factor
  // applied to the precision.
  Fonction_expression_litterale_nD f("module", Tableau<std::string>(),
                                     Tableau<Enum_GrandeurGlobale>(1, energie_elastique), Tableau<std::string>(),
                                     "2*energie_elastique");
  // The algorithm gets the address of a local object. As f is declared after pb it dies first,
  // hence the reset to nullptr at the end of the test.
  a.fct_nD_modulation_precision = &f;
  a.energTotal = EnergieMeca(3., 0., 0.);
  // The function reads the global quantity, not energTotal, so the energy has to be transferred
  // first. An elastic energy of 3 then gives a factor of 2 * 3 = 6.
  a.Transfert_ParaGlob_energies_internesLoisComp();
  EXPECT_DOUBLE_EQ(a.Precision_equilibre(), 6. * precision);
  // evaluated again at each call
  a.energTotal = EnergieMeca(0.5, 0., 0.);
  // The new energy 0.5 gives 2 * 0.5 = 1, so the precision comes back to its reference value.
  a.Transfert_ParaGlob_energies_internesLoisComp();
  EXPECT_DOUBLE_EQ(a.Precision_equilibre(), precision);
  // Detaches f before it goes out of scope.
  a.fct_nD_modulation_precision = nullptr;
}

TEST(Algori, DeuxAlgorithmesEnregistrentChaqueGrandeurUneFois)
{
  RepertoireTemporaire rep;
  Probleme pb(3, 1);
  const std::size_t nb = NbGrandeursGlobales();
  // Moves the norm away from its initial 1e10, so that a second registration overwriting it would
  // show.
  pb.algo->Transfert_ParaGlob_NORME_CONVERGENCE(0.5);
  AlgoEssaiBase second(*pb.calc.lec, pb.sous_types, pb.flags);
  EXPECT_EQ(NbGrandeursGlobales(), nb);
  // the quantity already there keeps its value
  EXPECT_EQ(Valeur(norme_de_convergence), 0.5);
  // The active control set belongs to the algorithm built last, even though the first one is still
  // alive.
  EXPECT_EQ(ParaGlob::param->ParaAlgoControleActifs(), &second.ParaAlgoControle_de_lalgo());
}

TEST(Algori, LeConstructeurParDefautArrete)
{
  // The whole declaration is passed to the macro, because the stop occurs while the object is
  // being constructed.
  KV_EXPECT_STOP(AlgoEssaiBase a, " Algo::Algo () // par defaut ");
}

TEST(Algori, Affiche1SansParametre)
{
  RepertoireTemporaire rep;
  Probleme pb(3, 1);
  // The list of parameters is empty after construction, hence the count 0 with nothing behind the
  // equals sign.
  EXPECT_EQ(kvtest::CaptureCout([&] { pb.algo->Affiche1(); }), "--> type de calcul  = non_dynamique\n0 parametre(s) = \n");
}

// ------------------------------------------------------------------ copy

TEST(Algori, CopieEtDestructionDeLaSource)
{
  RepertoireTemporaire rep;
  Probleme pb(3, 2);
  // Switches the option on before the preparation, so that the names include volumes and the check
  // on the addresses covers them too.
  pb.AvecVolumes();
  AlgoEssaiBase& a = *pb.algo;
  a.Preparation_conteneurs_interne(*pb.calc.mails);
  // From here the source gets values that differ from those of a fresh algorithm, so that a member
  // left out of the copy would be noticed.
  a.mode_debug = 2;
  a.icharge = 7;
  a.E_cin_tdt = 3.;
  a.paraTypeCalcul.Change_taille(2, 0.25);
  a.compteur_entre_relax = 4;
  a.compteur_test_fin = 5;
  // A raw pointer: a plain member-wise copy would share this vector between the two algorithms.
  a.vglob_stat = new Vecteur(3, 1.5);
  a.Change_PhaseDeConvergence(2);

  // New_idem returns an Algori pointer. The downcast gives access to the exposed members and the
  // unique_ptr takes ownership.
  std::unique_ptr<AlgoEssaiBase> copie(static_cast<AlgoEssaiBase*>(a.New_idem(&a)));
  EXPECT_EQ(copie->mode_debug, 2);
  // Num_increment reports icharge, set to 7 above.
  EXPECT_EQ(copie->Num_increment(), 7);
  EXPECT_EQ(copie->E_cin_tdt, 3.);
  EXPECT_EQ(copie->paraTypeCalcul.Taille(), 2);
  EXPECT_EQ(copie->PhaseDeConvergence(), 2);
  EXPECT_EQ(copie->compteur_test_fin, 5);
  // Unlike compteur_test_fin, which is carried over, this counter does not follow the source's
  // value of 4.
  EXPECT_EQ(copie->compteur_entre_relax, 0);  // restarts at 0
  EXPECT_TRUE(copie->ParaAlgoControle_de_lalgo().CalVolTotalEntreSurfaceEtPlansRef());
  ASSERT_NE(copie->vglob_stat, nullptr);
  EXPECT_NE(copie->vglob_stat, a.vglob_stat);  // its own vector
  EXPECT_EQ((*copie->vglob_stat)(3), 1.5);
  // The five vectors are already there although the copy has not been prepared yet.
  EXPECT_EQ(copie->liste_vecteurs_globaux.size(), 5u);
  // the copy's control set is the active one; its table of names is its own
  EXPECT_EQ(ParaGlob::param->ParaAlgoControleActifs(), &copie->ParaAlgoControle_de_lalgo());
  // The table maps names to addresses inside an algorithm. Copied as it is, it would point into
  // the source, so it starts empty and the copy needs its own preparation.
  EXPECT_TRUE(copie->listeGrandeurs.empty());
  copie->Preparation_conteneurs_interne(*pb.calc.mails);

  // From here an address still referring to the source would dangle, which is what the checks
  // below look for.
  pb.algo.reset();  // the source goes; the active set was the copy's and stays
  EXPECT_EQ(ParaGlob::param->ParaAlgoControleActifs(), &copie->ParaAlgoControle_de_lalgo());
  ASSERT_FALSE(copie->listeGrandeurs.empty());
  // Written through the member and read back through the name, which shows that both are the same
  // storage.
  copie->E_cin_tdt = 4.;
  EXPECT_EQ(*copie->listeGrandeurs.at("energie_cinetique"), 4.);
  // Each address must fall in the copy itself or in one of its tables.
  for (const auto& g : copie->listeGrandeurs)
  {
    SCOPED_TRACE(g.first);
    // Covers scalars stored directly in the object, such as E_cin_tdt.
    const bool membre_direct = Dans(g.second, *copie);
    // the volumes and the CPU times live in the copy's own tables
    bool dans_ses_tableaux = false;
    // The elements of the tables are compared one by one, because Dans only knows the bytes of the
    // object itself.
    for (int n = 1; n <= copie->vol_total2D_avec_plan_ref.Taille(); ++n)
      for (int i = 1; i <= 3; ++i)
        dans_ses_tableaux |= g.second == &copie->vol_total2D_avec_plan_ref(n)(i);
    for (int n = 1; n <= copie->lesTempsCpu.Taille(); ++n)
      dans_ses_tableaux |= g.second == &copie->lesTempsCpu(n)(1);
    EXPECT_TRUE(membre_direct || dans_ses_tableaux);
  }
  // The active set belonged to the copy, so its destruction must clear the pointer in ParaGlob.
  copie.reset();
  // no dangling control set is left behind
  EXPECT_EQ(ParaGlob::param->ParaAlgoControleActifs(), nullptr);
}

TEST(Algori, DetruireUneCopieInactiveLaisseLEnsembleActif)
{
  RepertoireTemporaire rep;
  Probleme pb(3, 1);
  ParaAlgoControle* actif = &pb.algo->ParaAlgoControle_de_lalgo();
  {
    // The inner block bounds the life of the copy. Its construction takes over the active set,
    // which is handed back to the source before the block ends.
    AlgoEssaiBase copie(*pb.algo);
    EXPECT_EQ(ParaGlob::param->ParaAlgoControleActifs(), &copie.ParaAlgoControle_de_lalgo());
    ParaGlob::param->ChangeParaAlgoControleActifs(actif);  // the source is made active again
  }
  // The copy's set was no longer active when it was destroyed, so the destructor had to leave the
  // pointer alone.
  EXPECT_EQ(ParaGlob::param->ParaAlgoControleActifs(), actif);
  // This time the owner of the active set is destroyed, and the pointer goes back to null.
  pb.algo.reset();
  EXPECT_EQ(ParaGlob::param->ParaAlgoControleActifs(), nullptr);
}

// ------------------------------------------------------------------ factory

TEST(Algori, LaFabriqueRefuseChaqueTypeSansClasse)
{
  RepertoireTemporaire rep;
  Probleme pb(3, 1);
  // Walks the enum by number. The types that have a class are skipped, and each remaining one must
  // be refused. A type that gains a class has to join the skips, otherwise the checks below fail.
  for (int t = 1; t <= nbmax_EnumTypeCalcul; ++t)
  {
    const EnumTypeCalcul type = static_cast<EnumTypeCalcul>(t);
    if (type == non_dynamique)  // built (see AlgoriNonDynaTest)
      continue;
    if (type == non_dynamique_avec_contact)  // built (see ImpliNonDynaContTest)
      continue;
    if (type == dynamique_implicite)  // built (see AlgoriNewmarkTest)
      continue;
    if (type == flambement_lineaire_en_implicite_non_dynamique)  // built (see AlgoriFlambLineaireTest)
      continue;
    if (type == informations || type == utilitaires)  // built (see AlgoInformationsTest)
      continue;
    if (type == combiner)  // built (see AlgoriCombineTest)
      continue;
    if (type == dynamique_explicite_tchamwa)  // built (see AlgoriTchamwaTest)
      continue;
    if (type == umat_abaqus)  // built (see tests/umat/server and the case umat_serveur)
      continue;
    if (type == dynamique_relaxation_dynam)  // built (see AlgoriRelaxDynaTest)
      continue;
    if (type == dynamique_Runge_Kutta || type == dynamique_explicite_bonelli)  // built (see tests/algorithms/explicit)
      continue;
    // built (see AlgoriDynaExpliTest, AlgoriDynaExpli_zhaiTest, Algori_chung_leeTest)
    if (type == dynamique_explicite || type == dynamique_explicite_zhai || type == dynamique_explicite_chung_lee)
      continue;
    SCOPED_TRACE(Nom_TypeCalcul(type));
    // Starts at 0 so that a factory call that throws nothing is told apart from the expected code
    // -1.
    int code = 0;
    Algori* a = nullptr;
    // The exception is caught inside the lambda, so the capture ends normally and the printed text
    // is available afterwards.
    const std::string sortie = kvtest::CaptureCout([&] {
      try
      {
        a = Algori::New_Agori(type, true, pb.sous_types, pb.flags, *pb.calc.lec);
      }
      catch (UtilLecture::ErrNouvelleDonnee& e)
      {
        code = e.code;
      }
    });
    // The throw happens before the assignment, so the pointer keeps its initial null.
    EXPECT_EQ(a, nullptr);
    EXPECT_EQ(code, -1);
    EXPECT_NE(sortie.find("\n type d'algorithme non encore implante, desole ! \n agorithme demande = " +
                          Nom_TypeCalcul(type) + "\n"),
              std::string::npos)
        << sortie;
  }
}

TEST(Algori, LaFabriqueArreteHorsDesTypes)
{
  RepertoireTemporaire rep;
  Probleme pb(3, 1);
  // A value outside the enum is treated differently from a type without a class: the run stops,
  // with no ErrNouvelleDonnee to catch.
  KV_EXPECT_STOP(Algori::New_Agori(static_cast<EnumTypeCalcul>(19), true, pb.sous_types, pb.flags, *pb.calc.lec),
                 "\nErreur : valeur incorrecte du type EnumTypeCalcul !\n");
}

TEST(Algori, TousLesAlgorithmesDeLaVersionDansLOrdreDuSchema)
{
  // the schema mode builds one algorithm of every class the build has, in the schema order
  RepertoireTemporaire rep;
  // Supplies the surroundings and the two lists; the algorithms themselves are built on the other
  // reader, x.
  Probleme pb(3, 1);
  // The reader is given a command line, with "-x" selecting the schema mode.
  const char* args[] = {"KVpp", "-x"};
  std::unique_ptr<UtilLecture> x;
  Tableau<Algori*> tab;
  kvtest::CaptureCout([&] {
    x = std::make_unique<UtilLecture>(2, args);
    tab = Algori::New_tous_les_Algo(true, pb.sous_types, pb.flags, *x);
  });
  // Both the content and the order are checked, so a new class must be inserted here at its place
  // in the schema.
  const std::vector<EnumTypeCalcul> attendus = {non_dynamique,
                                                non_dynamique_avec_contact,
                                                flambement_lineaire_en_implicite_non_dynamique,
                                                informations,
                                                utilitaires,
                                                dynamique_explicite,
                                                dynamique_explicite_tchamwa,
                                                dynamique_explicite_chung_lee,
                                                dynamique_explicite_zhai,
                                                dynamique_implicite,
                                                umat_abaqus,
                                                dynamique_Runge_Kutta,
                                                dynamique_explicite_bonelli,
                                                dynamique_relaxation_dynam,
                                                combiner};
  // An assertion, not a mere expectation, because the loop below indexes attendus by the size of
  // tab.
  ASSERT_EQ(tab.Taille(), static_cast<int>(attendus.size()));
  for (int i = 1; i <= tab.Taille(); ++i)
  {
    // Tableau counts from 1 and the vector from 0, hence i - 1.
    EXPECT_EQ(tab(i)->TypeDeCalcul(), attendus[i - 1]) << i;
    // The table holds plain pointers, so the test deletes each algorithm after its check.
    delete tab(i);
  }
}

// ------------------------------------------------------------------ containers

TEST(Algori, ConteneursSansVolumes)
{
  RepertoireTemporaire rep;
  Probleme pb(3, 2);
  AlgoEssaiBase& a = *pb.algo;
  a.Preparation_conteneurs_interne(*pb.calc.mails);
  // 22 scalars and 18 CPU times, no volume name
  EXPECT_EQ(a.listeGrandeurs.size(), 40u);
  // The volume option is off in this test, so no name of that family may appear.
  for (const auto& g : a.listeGrandeurs) EXPECT_EQ(g.first.find("vol_total2D_avec_plan"), std::string::npos);
  // Addresses are compared, not values: the table must refer to the live members, so that a later
  // change is visible through the name.
  EXPECT_EQ(a.listeGrandeurs.at("volume_total_matiere"), &a.volume_total_matiere);
  EXPECT_EQ(a.listeGrandeurs.at("energie_plastique"), &a.energTotal.DissipationPlastique());
  EXPECT_EQ(a.listeGrandeurs.at("energie_frot_visq"), &a.energFrottement.DissipationVisqueuse());
  // The CPU names cover the table from its first entry, tpsU_InitAlgo, to its last, the 18th.
  EXPECT_EQ(a.listeGrandeurs.at("tempsCalViscoNum"), &a.lesTempsCpu(18)(1));
  EXPECT_EQ(a.listeGrandeurs.at("tpsU_InitAlgo"), &a.lesTempsCpu(1)(1));
  // five vectors, sorted
  ASSERT_EQ(a.liste_vecteurs_globaux.size(), 5u);
  EXPECT_TRUE(std::is_sorted(a.liste_vecteurs_globaux.begin(), a.liste_vecteurs_globaux.end()));
  for (const TypeQuelconque& q : a.liste_vecteurs_globaux)
  {
    EXPECT_EQ(q.Enum(), X1);
    EXPECT_EQ(q.NbMaxiNumeroOrdre(), 3);
  }
  // the per-mesh table follows the meshes; the quantities registered by the
  // constructor keep their value 0
  EXPECT_EQ(a.vol_total2D_avec_plan_ref.Taille(), 2);
  // Mesh 2 has a row in the table, but no quantity of its own while the option is off.
  EXPECT_FALSE(Enregistree("vol_total2D_avec_plan_xy_2"));
  EXPECT_EQ(Valeur(vol_total2D_avec_plan_xy), 0.);
  // the transfer does nothing without the option
  a.vol_total2D_avec_plan_ref(1)(3) = 9.;
  // The 9 has just been put in component 3 of mesh 1, the one for plane xy. If it were
  // transferred, the next check would read 9 instead of 0.
  a.Transfert_ParaGlob_volume_entre_plans();
  EXPECT_EQ(Valeur(vol_total2D_avec_plan_xy), 0.);
}

TEST(Algori, VolumesParMaillageSelonLaDimension)
{
  struct Cas
  {
    int dim;
    std::list<std::string> plans;  // planes of the problem
  };
  const Cas cas[] = {{1, {"yz"}}, {2, {"yz", "xz"}}, {3, {"yz", "xz", "xy"}}};
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.dim);
    RepertoireTemporaire rep;
    // Three meshes are enough to tell the first, which has the plain name, from the next ones,
    // which have a suffix.
    Probleme pb(c.dim, 3);
    pb.AvecVolumes();
    AlgoEssaiBase& a = *pb.algo;
    a.Preparation_conteneurs_interne(*pb.calc.mails);
    ASSERT_EQ(a.vol_total2D_avec_plan_ref.Taille(), 3);
    for (const std::string plan : {"xy", "yz", "xz"})
    {
      const bool present = std::find(c.plans.begin(), c.plans.end(), plan) != c.plans.end();
      const std::string base = "vol_total2D_avec_plan_" + plan;
      // The plain name stands for mesh 1, so no name ending in "_1" may exist, neither in the
      // table nor in ParaGlob.
      EXPECT_EQ(a.listeGrandeurs.count(base), present ? 1u : 0u) << base;
      EXPECT_EQ(a.listeGrandeurs.count(base + "_1"), 0u);
      EXPECT_FALSE(Enregistree(base + "_1"));
      // Suffixes begin at 2. Names in the algorithm and quantities in ParaGlob must be present or
      // absent together, according to the plane.
      for (int n = 2; n <= 3; ++n)
      {
        const std::string nom = base + "_" + std::to_string(n);
        EXPECT_EQ(a.listeGrandeurs.count(nom), present ? 1u : 0u) << nom;
        EXPECT_EQ(Enregistree(nom), present) << nom;
      }
    }
    // each mesh's components reach their quantities; the names point into the new table
    const int comp[] = {0, 1, 2, 3};  // yz 1, xz 2, xy 3
    // Encodes mesh and component in each value, 10 * n + i: mesh 3, plane xz gives 32. A mix-up of
    // rows or columns would thus show in the number read. Only the components that exist in this
    // dimension are filled.
    for (int n = 1; n <= 3; ++n)
      for (int i = 1; i <= c.dim; ++i) a.vol_total2D_avec_plan_ref(n)(i) = 10. * n + comp[i];
    // Read before the transfer: the name already gives the value, since it points at the table
    // element. The global quantity follows only after the call below.
    EXPECT_EQ(*a.listeGrandeurs.at("vol_total2D_avec_plan_yz"), 11.);
    a.Transfert_ParaGlob_volume_entre_plans();
    EXPECT_EQ(Valeur(vol_total2D_avec_plan_yz), 11.);
    // Mesh 3, component 1: 10 * 3 + 1 = 31.
    EXPECT_EQ(ParaGlob::param->GrandeurGlobal("vol_total2D_avec_plan_yz_3")->GrandeurNumOrdre(1), 31.);
    // The guard is needed because the lookup returns null for a plane the dimension does not have,
    // and the result is dereferenced here.
    if (c.dim >= 2)
    {
      EXPECT_EQ(ParaGlob::param->GrandeurGlobal("vol_total2D_avec_plan_xz_2")->GrandeurNumOrdre(1), 22.);
    }
    if (c.dim == 3)
    {
      EXPECT_EQ(Valeur(vol_total2D_avec_plan_xy), 13.);
      EXPECT_EQ(ParaGlob::param->GrandeurGlobal("vol_total2D_avec_plan_xy_3")->GrandeurNumOrdre(1), 33.);
    }
  }
}

TEST(Algori, SansMaillageAucunNomDeVolume)
{
  RepertoireTemporaire rep;
  // Zero meshes takes the Prepare branch of Probleme, leaving an empty collection.
  Probleme pb(3, 0);
  pb.AvecVolumes();
  pb.algo->Preparation_conteneurs_interne(*pb.calc.mails);
  EXPECT_EQ(pb.algo->vol_total2D_avec_plan_ref.Taille(), 0);
  // With the option on but no mesh, even the plain names, which refer to mesh 1, must be missing.
  for (const auto& g : pb.algo->listeGrandeurs) EXPECT_EQ(g.first.find("vol_total2D_avec_plan"), std::string::npos);
  // Only has to return: the table is empty, so there is no first row to read.
  pb.algo->Transfert_ParaGlob_volume_entre_plans();
}

TEST(Algori, UneSecondePreparationNeChangeRien)
{
  RepertoireTemporaire rep;
  Probleme pb(3, 3);
  pb.AvecVolumes();
  AlgoEssaiBase& a = *pb.algo;
  a.Preparation_conteneurs_interne(*pb.calc.mails);
  // A copy of the names with their addresses. Comparing it later detects a moved table as well as
  // an added or lost name.
  const auto noms = a.listeGrandeurs;
  const std::size_t nb_globales = NbGrandeursGlobales();
  // another algorithm's preparation registers nothing twice
  AlgoEssaiBase b(*pb.calc.lec, pb.sous_types, pb.flags);
  // Gives b the same control set, volume option included, so that its preparation deals with the
  // per-mesh quantities already registered by a.
  b.Init_ParaAlgoControle(a.ParaAlgoControle_de_lalgo());
  b.Preparation_conteneurs_interne(*pb.calc.mails);
  EXPECT_EQ(NbGrandeursGlobales(), nb_globales);
  // a second call, even with another number of meshes, changes nothing
  LesMaillages aucun(pb.calc.lec.get(), &pb.calc.para, &pb.calc.refs);  // nothing read
  // Checks the premise: a preparation that took this collection into account would resize the
  // volume table from 3 to 0.
  ASSERT_EQ(aucun.NbMaillage(), 0);
  a.Preparation_conteneurs_interne(aucun);
  EXPECT_EQ(a.listeGrandeurs, noms);
  EXPECT_EQ(a.vol_total2D_avec_plan_ref.Taille(), 3);
  EXPECT_EQ(a.liste_vecteurs_globaux.size(), 5u);
}

TEST(Algori, TransfertsVersLesGrandeursGlobales)
{
  RepertoireTemporaire rep;
  Probleme pb(3, 1);
  AlgoEssaiBase& a = *pb.algo;
  a.Transfert_ParaGlob_ALGO_GLOBAL_ACTUEL(dynamique_explicite);
  a.Transfert_ParaGlob_COMPTEUR_ITERATION_ALGO_GLOBAL(4);
  a.Transfert_ParaGlob_COMPTEUR_INCREMENT_CHARGE_ALGO_GLOBAL(12);
  a.Transfert_ParaGlob_NORME_CONVERGENCE(1e-3);
  // The algorithm type is stored as a number, and dynamique_explicite reads back as 2.
  EXPECT_EQ(Valeur(algo_global_actuel), 2.);
  EXPECT_EQ(Valeur(compteur_iteration_algo_global), 4.);
  EXPECT_EQ(Valeur(compteur_increment_charge_algo_global), 12.);
  EXPECT_EQ(Valeur(norme_de_convergence), 1e-3);
  // The three arguments are the elastic, plastic and viscous parts, in that order. Six different
  // values over the two energies make any swap visible.
  a.energTotal = EnergieMeca(1., 2., 3.);
  a.energFrottement = EnergieMeca(4., 5., 6.);
  // The internal energies come from energTotal and the contact ones from energFrottement, each
  // through its own transfer.
  a.Transfert_ParaGlob_energies_internesLoisComp();
  a.Transfert_ParaGlob_energies_contact();
  a.Transfert_ParaGlob_energies_hourglass_bulk_stab();
  EXPECT_EQ(Valeur(energie_elastique), 1.);
  EXPECT_EQ(Valeur(energie_plastique), 2.);
  EXPECT_EQ(Valeur(energie_visqueuse), 3.);
  EXPECT_EQ(Valeur(energie_frot_elast), 4.);
  EXPECT_EQ(Valeur(energie_frot_plast), 5.);
  EXPECT_EQ(Valeur(energie_frot_visq), 6.);
  // No hourglass energy was set in this test, so the transfer leaves zero.
  EXPECT_EQ(Valeur(energie_hourglass), 0.);
}

// ------------------------------------------------------------------ records

TEST(Algori, DeuxStringAllerRetour)
{
  const Algori::DeuxString cas[] = {{"a_cab.isoe", "piece"}, {"b_dpl.points", ""}};
  for (const Algori::DeuxString& d : cas)
  {
    std::ostringstream s;
    s << d;
    // rfind with position 0 can only match at the start, so this tests that the record begins with
    // its keyword.
    EXPECT_EQ(s.str().rfind("Algori::DeuxString ", 0), 0u);
    std::istringstream e(s.str());
    Algori::DeuxString lu;
    e >> lu;
    EXPECT_EQ(lu.nom1, d.nom1);
    EXPECT_EQ(lu.nom2, d.nom2);
  }
  // A record opening with another keyword must stop the reading.
  std::istringstream faux("Autre a b");
  Algori::DeuxString lu;
  KV_EXPECT_STOP(faux >> lu, "");
  Algori::ListDeuxString l;
  // A list announcing a size of 0 stops the reading too.
  std::istringstream liste("debut_List_IO= (taille= 0 ) ");
  KV_EXPECT_STOP(liste >> l, "");
}

// ------------------------------------------------------------------ chained calculations

TEST(Algori, DrapeauxDUnCalculEnchaine)
{
  // Position 1 of a table holds the validation function and position 2 the output function. This
  // one returns the constant 0, so a flag that was read is distinct from the initial 7.
  Fonction_expression_litterale_nD valide("valide", Tableau<std::string>(), Tableau<Enum_GrandeurGlobale>(),
                                          Tableau<std::string>(), "0");
  // The value 2 comes from an evaluated expression and differs from the initial 9.
  Fonction_expression_litterale_nD sort("sort", Tableau<std::string>(), Tableau<Enum_GrandeurGlobale>(),
                                        Tableau<std::string>(), "1+1");
  // Entries without a function stay null; a null entry leaves its flag as it was.
  Tableau<Fonction_nD*> complet(3, nullptr);
  complet(1) = &valide;
  complet(2) = &sort;
  Tableau<Fonction_nD*> sortie_seule(3, nullptr);
  sortie_seule(2) = &sort;
  // Too short to have a position 2, so only the validation flag can change.
  Tableau<Fonction_nD*> court(1, nullptr);
  court(1) = &valide;
  Tableau<Fonction_nD*> vide;
  // A non-integer result: the flag becomes 3, by truncation, and the decision kept for the
  // combination becomes 1.
  Fonction_expression_litterale_nD trois("trois", Tableau<std::string>(), Tableau<Enum_GrandeurGlobale>(),
                                         Tableau<std::string>(), "3.5");
  Tableau<Fonction_nD*> valide_trois(2, nullptr);
  valide_trois(1) = &trois;
  struct Cas
  {
    // A pointer, so that the absence of any table can be a case as well.
    const Tableau<Fonction_nD*>* table;
    int validation, sortie;  // the flags expected, from 7 and 9
    int lue;                 // the decision kept for the combination: -1 none read, 0 or 1
  };
  // In the second case, for example, complet turns 7 and 9 into 0 and 2 and keeps the decision 0.
  // With sortie_seule only the 9 changes and no decision is read.
  const Cas cas[] = {{nullptr, 7, 9, -1},     {&complet, 0, 2, 0}, {&sortie_seule, 7, 2, -1},
                     {&court, 0, 9, 0},       {&vide, 7, 9, -1},   {&valide_trois, 3, 9, 1}};
  RepertoireTemporaire rep;
  Probleme pb(3, 1);
  AlgoEssaiBase& a = *pb.algo;
  for (const Cas& c : cas)
  {
    int validation = 7, sortie = 9;
    // Without this the decision of the previous case would remain, and the cases expecting -1
    // would fail.
    a.Oublie_validation_combiner();
    a.Lecture_drapeaux_combiner(c.table, validation, sortie);
    EXPECT_EQ(validation, c.validation);
    EXPECT_EQ(sortie, c.sortie);
    EXPECT_EQ(a.Validation_lue_combiner(), c.lue);
  }
  // the last one read is kept, whatever a read without validation function leaves
  a.Oublie_validation_combiner();
  int validation = 7, sortie = 9;
  // This read keeps the decision 0. The next one has no validation function and must not erase it;
  // the one with 3.5 then replaces it by 1.
  a.Lecture_drapeaux_combiner(&complet, validation, sortie);
  a.Lecture_drapeaux_combiner(&sortie_seule, validation, sortie);
  EXPECT_EQ(a.Validation_lue_combiner(), 0);
  a.Lecture_drapeaux_combiner(&valide_trois, validation, sortie);
  EXPECT_EQ(a.Validation_lue_combiner(), 1);
}

// A flag beyond the range of an int (or not finite) stops the run before any conversion.
TEST(Algori, DrapeauHorsDesEntiers)
{
  RepertoireTemporaire rep;
  Probleme pb(3, 1);
  AlgoEssaiBase& a = *pb.algo;
  // The first two are plus and minus 2^32, which would become 0 if cut to 32 bits and so pass for
  // an ordinary flag. The last is one more than the largest 32-bit int.
  for (const char* expr : {"4294967296", "-4294967296", "2147483648"})
  {
    Fonction_expression_litterale_nD f("f_valide", Tableau<std::string>(), Tableau<Enum_GrandeurGlobale>(),
                                       Tableau<std::string>(), expr);
    // Both positions are tried, since the validation and the output flags each need the range
    // check.
    for (int rang : {1, 2})
    {
      // A new table for each position, so the other entry is null and the stop can only come from
      // the function under test.
      Tableau<Fonction_nD*> table(2, nullptr);
      table(rang) = &f;
      int validation = 7, sortie = 9;
      // The expected text includes the name of the function, which tells the user which one
      // returned the bad value.
      KV_EXPECT_STOP(a.Lecture_drapeaux_combiner(&table, validation, sortie),
                     "la fonction nD f_valide retourne");
      // The refused value must not have reached either flag.
      EXPECT_EQ(validation, 7) << expr;
      EXPECT_EQ(sortie, 9) << expr;
    }
  }
}
