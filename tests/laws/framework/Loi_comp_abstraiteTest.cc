// Mechanical law base through a small law: construction and copy, the stopping defaults,
// the common tail of a law's block, the display level (number or function), printing
// and restart of the common data, the saved-state base.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "FichierCourbes.h"
#include "DeformationVide.h"
#include "KvTestSupport.h"
#include "points/PtIntegMecaInterne.h"
#include "enums/Enum_GrandeurGlobale.h"
#include "frame/ParaGlob.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "laws/framework/Loi_comp_abstraite.h"
#include "nodes/LesReferences.h"
#include "geometry/Vecteur.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "tensors/ordre2/Tenseur.h"

namespace {

// A law with one parameter "E= <value>" and nothing to compute.
class LoiEssaiComp : public Loi_comp_abstraite
{
 public:
  // Fixed identity for the tests that do not look at construction; the inherited constructors
  // below serve those that do.
  LoiEssaiComp() : Loi_comp_abstraite(ISOELAS, CAT_MECANIQUE, 3) {}
  using Loi_comp_abstraite::Loi_comp_abstraite;
  void LectureDonneesParticulieres(UtilLecture* e, LesCourbes1D&, LesFonctions_nD& f) override
  {
    std::string mot;
    *e->flot_donnee >> mot >> E;
    // Called once the law's own parameter is taken: the base reads the optional strain measure and
    // display level, and leaves the reader on the record that follows the block.
    Lecture_type_deformation_et_niveau_commentaire(*e, f, true);
  }
  void Affiche() const override { std::cout << " loi_essai E= " << E; }
  void Lecture_base_info_loi(std::istream& ent, int cas, LesReferences& r, LesCourbes1D& c,
                             LesFonctions_nD& f) override
  {
    std::string mot;
    // Reading follows the order of Ecriture_base_info_loi word for word: "E=" and its value, the
    // display level, then the common data. A change in one method needs the same change in the
    // other, or the following keywords are read out of place.
    ent >> mot >> E;
    Lecture_permet_affichage(ent, cas, f);
    Lecture_don_base_info(ent, cas, r, c, f);
  }
  void Ecriture_base_info_loi(std::ostream& sort, int cas) override
  {
    // Written whatever the case, so a case 2 text also starts with E, and Lecture_base_info_loi
    // reads it without testing cas.
    sort << " E= " << E;
    Affiche_niveau_affichage(sort, cas);
    Ecriture_don_base_info(sort, cas);
  }
  void Info_commande_LoisDeComp(UtilLecture&) override {}
  double HsurH0(SaveResul*) const override { return 1.; }
  // The clone is made by the copy constructor, so it follows the rules of a copy: definition kept,
  // state of the current point dropped. The caller owns the result.
  Loi_comp_abstraite* Nouvelle_loi_identique() const override { return new LoiEssaiComp(*this); }
  // The stress and tangent operations have empty bodies: these tests check the data handling of
  // the base and compute no stress.
  void Calcul_SigmaHH(TenseurHH&, TenseurBB&, DdlElement&, TenseurBB&, TenseurHH&, BaseB&, BaseH&, TenseurBB&,
                      TenseurBB&, TenseurBB&, TenseurHH&, Tableau<TenseurBB*>&, double&, double&, TenseurHH&,
                      EnergieMeca&, const EnergieMeca&, double&, double&, const Met_abstraite::Expli_t_tdt&) override
  {
  }
  void Calcul_DsigmaHH_tdt(TenseurHH&, TenseurBB&, DdlElement&, BaseB&, TenseurBB&, TenseurHH&, BaseB&,
                           Tableau<BaseB>&, BaseH&, Tableau<BaseH>&, TenseurBB&, Tableau<TenseurBB*>&, TenseurBB&,
                           TenseurBB&, TenseurHH&, Tableau<TenseurBB*>&, Tableau<TenseurHH*>&, double&, double&,
                           Vecteur&, TenseurHH&, Tableau<TenseurHH*>&, EnergieMeca&, const EnergieMeca&, double&,
                           double&, const Met_abstraite::Impli&) override
  {
  }
  void CalculGrandeurTravail(const PtIntegMecaInterne&, const Deformation&, Enum_dure, const ThermoDonnee&,
                             const Met_abstraite::Impli*, const Met_abstraite::Expli_t_tdt*,
                             const Met_abstraite::Umat_cont*, const List_io<Ddl_etendu>*,
                             const List_io<const TypeQuelconque*>*) override
  {
  }

  // Access to the per-call state for the checks.
  void Listes(std::list<EnumTypeQuelconque> dispo, std::list<EnumTypeQuelconque> demande)
  {
    // First the quantities the law can give, which Existe_stockage_grandeurs_quelconques looks up,
    // then those asked of it. Both lists belong to the definition, so a copy keeps them.
    listdeTouslesQuelc_dispo_localement = std::move(dispo);
    listQuelc_mis_en_acces_localement = std::move(demande);
  }
  // Moves the fields away from their initial values, so that a field carried over by the copy
  // constructor makes EtatNeuf fail on the copy.
  void EtatDePoint(double T)
  {
    temperature_0 = temperature_t = temperature_tdt = T;
    // The pointer aims at a member of this same law. Copied as it is, it would make the copy read
    // the temperature of its source, or dangle once the source is deleted.
    temperature = &temperature_t;
    comp_tangent_simplifie = true;
    // Allocated for this law; a copy that took the bare pointer would share the tensor with its
    // source.
    DepsBB_umat = NevezTenseurBB(3);
  }
  bool EtatNeuf() const
  {
    // Initial state of a law outside any point: -1 in the three temperatures, no simplified
    // tangent, and null pointers for the temperature, the strain increment, the integration point,
    // its record and its strain.
    return temperature_0 == -1. && temperature_t == -1. && temperature_tdt == -1. && temperature == nullptr &&
           !comp_tangent_simplifie && DepsBB_umat == nullptr && ptintmeca_en_cours == nullptr &&
           saveResul_en_cours == nullptr && def_en_cours == nullptr;
  }
  // The number held by the law itself. Permet_affichage can answer something else: the global
  // level when the law has none, or the value of a function.
  int Niveau_propre() const { return permet_affichage; }
  double E = 0.;
};

// A registry with the named functions "niv" (2 + temps_courant, global) and "deux" (two
// components), then the law's block on the following records.
struct DonneesComp
{
  // Builds the input text, reads the function registry, then advances to the law's first record.
  // The block must hold a record with "E=", because finding it is the condition that ends the
  // loop.
  explicit DonneesComp(const std::string& bloc)
      : f("les_fonctions_nD\n"
          "niv FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= temps_courant\n  fct= 2+temps_courant\n"
          "fin_parametres_fonction_expression_litterale_\n"
          "resultats\n" +
          bloc)
  {
    kvtest::CaptureCout([&] { fonctions.Lecture(*f.lecteur); });
    while (f.lecteur->ligne_filtree.find("E=") == std::string::npos)
      f.lecteur->NouvelleDonnee();
  }
  void Lit(LoiEssaiComp& loi) { loi.LectureDonneesParticulieres(f.lecteur.get(), courbes, fonctions); }
  // The record now under the reader, used to check where a law stopped reading.
  std::string Courant() const { return f.lecteur->ligne_filtree; }
  FichierCourbes f;
  LesCourbes1D courbes;
  // Takes the address of courbes, so courbes must stay declared above it: members are built in
  // order of declaration and destroyed in reverse.
  LesFonctions_nD fonctions{&courbes};
  LesReferences refs;
};

// A display level given by a function defined in place. It has a single component, as a level
// needs, and its argument TEMP is what makes the law temperature dependent.
const char* const TEMP_INLINE =
    " permet_affichage_ affichage_fonction_nD: FONCTION_EXPRESSION_LITTERALE_nD\n"
    "  un_argument= TEMP\n  fct= TEMP/100\n fin_parametres_fonction_expression_litterale_\n";

// Restart text of the law for the given case, as a string, so that two laws can be compared by
// what they write.
std::string Reprise(LoiEssaiComp& loi, int cas)
{
  std::ostringstream sort;
  loi.Ecriture_base_info_loi(sort, cas);
  return sort.str();
}

// A point record with one value committed and rolled back.
class SaveEssai : public Loi_comp_abstraite::SaveResul
{
 public:
  SaveResul* Nevez_SaveResul() const override { return new SaveEssai(*this); }
  SaveResul& operator=(const SaveResul& a) override
  {
    // The cast is unchecked: both sides of the assignment must be records of this same type.
    v = static_cast<const SaveEssai&>(a).v;
    return *this;
  }
  void Lecture_base_info(std::istream& ent, int) override { ent >> v; }
  void Ecriture_base_info(std::ostream& sort, int) override { sort << v; }
  void Affiche() const override {}
  void ChBase_des_grandeurs(const Mat_pleine&, const Mat_pleine&) override {}
  void Complete_SaveResul(const BlocGen&, const Tableau<Coordonnee>&, const Loi_comp_abstraite*) override {}
  double v = 0.;
};

}  // namespace

TEST(Loi_comp_abstraite, Construction)
{
  const LoiEssaiComp defaut(std::string("ISOELAS"), CAT_MECANIQUE, 3);
  EXPECT_EQ(defaut.Id_comport(), ISOELAS);
  EXPECT_EQ(defaut.Id_categorie(), CAT_MECANIQUE);
  EXPECT_EQ(defaut.Dimension_loi(), 3);
  EXPECT_EQ(defaut.Type_ddl(), SIG11);
  EXPECT_EQ(defaut.Type_de_deformation(), DEFORMATION_STANDART);
  EXPECT_FALSE(defaut.ThermoDependante());
  EXPECT_TRUE(defaut.EtatNeuf());
  EXPECT_EQ(defaut.Fonction_nD_affichage(), nullptr);

  LoiEssaiComp loi;
  // Defaults of the base: no record per point and no plane stress law drawn from a 3D one.
  EXPECT_EQ(loi.New_et_Initialise(), nullptr);
  EXPECT_EQ(loi.Contraintes_planes_de_3D(), nullptr);
  // The root of the laws stops on these two calls; the mechanical base instead keeps a flag, false
  // at the start, and returns it.
  EXPECT_FALSE(loi.Test_loi_simplife());
  loi.Modif_comp_tangent_simplifie(true);
  EXPECT_TRUE(loi.Test_loi_simplife());
  // no own level: the global print level applies
  EXPECT_EQ(loi.Permet_affichage(), ParaGlob::NiveauImpression());

  loi.Listes({CONTRAINTE_COURANTE}, {});
  // The answer follows the list of available quantities: CONTRAINTE_COURANTE is in it, ALMANSI is
  // not.
  EXPECT_TRUE(loi.Existe_stockage_grandeurs_quelconques(CONTRAINTE_COURANTE));
  EXPECT_FALSE(loi.Existe_stockage_grandeurs_quelconques(ALMANSI));

  KV_EXPECT_STOP(LoiEssaiComp(std::string("PAS_UNE_LOI"), CAT_MECANIQUE, 3), "PAS_UNE_LOI");
}

TEST(Loi_comp_abstraite, ValeursParDefautQuiArretent)
{
  LoiEssaiComp loi;
  Vecteur v0;
  Vecteur* v = &v0;
  const struct
  {
    // Wrapping each call in a std::function lets one loop run methods with different arguments and
    // results.
    std::function<void()> appel;
    const char* texte;
  } cas[] = {
      {[&] { loi.Eps33BH(nullptr); }, "\n erreur , la methode Eps33BH() n'est defini pour cette loi "},
      {[&] { loi.Eps22BH(nullptr); }, "\n erreur , la methode Eps22BH() n'est defini pour cette loi "},
      {[&] { loi.d_HsurH0(nullptr, *v); }, "\n erreur , la methode d_HsurH0() n'est defini pour cette loi "},
      {[&] { loi.BsurB0(nullptr); }, "\n erreur , la methode BsurB0() n'est defini pour cette loi "},
      {[&] { loi.d_BsurB0(nullptr, *v); }, "\n erreur , la methode d_BsurB0() n'est defini pour cette loi "},
  };
  for (const auto& c : cas)
  {
    const kvtest::ResultatArret r = kvtest::ExecuteJusquArret(c.appel);
    EXPECT_TRUE(r.arrete) << c.texte;
    // the message, then the law itself
    EXPECT_NE(r.sortie.find(std::string(c.texte) + " loi_essai E= 0"), std::string::npos) << r.sortie;
  }
  // The record base has a stopping default too, for a law that keeps no plastic strain.
  SaveEssai s;
  KV_EXPECT_STOP(s.Deformation_plastique(),
                 "\n méthode non implanté pour cette loi de comportement\n SaveResul::Deformation_plastique()");
}

TEST(Loi_comp_abstraite, SaveResulBase)
{
  SaveEssai s;
  s.v = 3.;
  std::unique_ptr<Loi_comp_abstraite::SaveResul> c(s.Nevez_SaveResul());
  // SaveEssai does not override these two moves, and the base ones leave v untouched.
  s.TdtversT();
  s.TversTdt();
  EXPECT_EQ(s.v, 3.);
  EXPECT_EQ(s.TestComplet(), 1);
  EXPECT_EQ(s.Map_type_quelconque(), nullptr);
  // The clone comes from the copy constructor, hence the same 3 in a separate object that the
  // unique_ptr deletes.
  EXPECT_EQ(static_cast<SaveEssai&>(*c).v, 3.);
  EXPECT_EQ(ErrNonConvergence_loiDeComportement().cas, 0);
}

// The common tail: which strain measure and level are read, and which record is left
// current for the caller.
TEST(Loi_comp_abstraite, FinDeBloc)
{
  // Each row gives the block, the measure and level expected, and a word of the record left
  // current. In the first row the record after "E= 2" has no tail keyword: the defaults stand, and
  // "alu" remains there for whoever reads next.
  const struct
  {
    const char* bloc;
    Enum_type_deformation type;
    int niveau;
    const char* courant;
  } cas[] = {
      {"E= 2\nalu ISOELAS E= 3\n", DEFORMATION_STANDART, 0, "alu"},
      {"E= 2\n permet_affichage_ 3\n type_de_deformation DEFORMATION_LOGARITHMIQUE\nsuite\n",
       DEFORMATION_LOGARITHMIQUE, 3, "suite"},
      {"E= 2\n type_de_deformation DEFORMATION_LOGARITHMIQUE\n permet_affichage_ 4\nsuite\n",
       DEFORMATION_LOGARITHMIQUE, 4, "suite"},
      // both on one record, in either order
      {"E= 2\n type_de_deformation DEFORMATION_LOGARITHMIQUE permet_affichage_ 4\nsuite\n",
       DEFORMATION_LOGARITHMIQUE, 4, "suite"},
      {"E= 2\n permet_affichage_ 6 type_de_deformation DEFORMATION_LOGARITHMIQUE\nsuite\n",
       DEFORMATION_LOGARITHMIQUE, 6, "suite"},
  };
  for (const auto& c : cas)
  {
    DonneesComp d(c.bloc);
    LoiEssaiComp loi;
    kvtest::CaptureCout([&] { d.Lit(loi); });
    // The parameter must be 2 in all rows, also in the first, where the following record carries
    // an "E= 3" that belongs to another material.
    EXPECT_EQ(loi.E, 2.) << c.bloc;
    EXPECT_EQ(loi.Type_de_deformation(), c.type) << c.bloc;
    EXPECT_EQ(loi.Niveau_propre(), c.niveau) << c.bloc;
    EXPECT_NE(d.Courant().find(c.courant), std::string::npos) << c.bloc << " -> " << d.Courant();
  }
  // each keyword once: given again on a later record it is refused with its place (it would
  // be taken for the next material's name)
  const struct
  {
    // Rows that repeat a keyword: the level after both were given, the measure twice in a row, and
    // the measure again with a level in between. The last shows that reading one keyword does not
    // make the other acceptable again.
    const char* bloc;
    const char* message;
  } repetes[] = {
      {"E= 2\n permet_affichage_ 2 type_de_deformation DEFORMATION_STANDART\n permet_affichage_ 5\n",
       "le mot permet_affichage_ est de trop apres permet_affichage_ et sa valeur (une seule fois), fichier "},
      {"E= 2\n type_de_deformation DEFORMATION_LOGARITHMIQUE\n type_de_deformation DEFORMATION_STANDART\n",
       "le mot type_de_deformation est de trop apres type_de_deformation DEFORMATION_LOGARITHMIQUE (une seule fois), "
       "fichier "},
      {"E= 2\n type_de_deformation DEFORMATION_LOGARITHMIQUE\n permet_affichage_ 5\n"
       " type_de_deformation DEFORMATION_STANDART\n",
       "le mot type_de_deformation est de trop apres type_de_deformation DEFORMATION_LOGARITHMIQUE (une seule fois), "
       "fichier "},
  };
  for (const auto& c : repetes)
  {
    DonneesComp d(c.bloc);
    LoiEssaiComp loi;
    std::string sortie;
    // The refusal must be a reading exception. The message is printed before it reaches the test,
    // so it is searched in the captured output, up to the word "fichier" that precedes the place.
    EXPECT_TRUE(kvtest::Leve<UtilLecture::ErrNouvelleDonnee>([&] { d.Lit(loi); }, &sortie)) << c.bloc;
    EXPECT_NE(sortie.find(c.message), std::string::npos) << c.bloc << "\nprinted: " << sortie;
  }
  // The record holds a tail keyword but does not start with one. It is refused, unlike a record
  // without any keyword, which simply ends the block.
  DonneesComp mauvais("E= 2\n autre type_de_deformation DEFORMATION_LOGARITHMIQUE\n");
  LoiEssaiComp loi;
  KV_EXPECT_STOP(mauvais.Lit(loi),
                 "\n erreur*** : on a lue autre et on attendait un des deux mots clefs suivant: ");
}

// The measures whose strain the kinematics does not compute are refused by name at reading,
// on a record of their own or after the display level.
TEST(Loi_comp_abstraite, MesuresNonCalculeesRefusees)
{
  for (const char* nom : {"DEFORMATION_POUTRE_PLAQUE_STANDART", "DEF_CUMUL_CORROTATIONNEL",
                          "DEF_CUMUL_ROTATION_PROPRE", "DEFORMATION_CUMU_LOGARITHMIQUE"})
    for (const char* avant : {" ", " permet_affichage_ 3 "})
    {
      // Four measures times two beginnings give eight blocks. With " permet_affichage_ 3 " in
      // front, the measure comes second on the record and must be refused just the same.
      DonneesComp d(std::string("E= 2\n") + avant + "type_de_deformation " + nom + "\nsuite\n");
      LoiEssaiComp loi;
      KV_EXPECT_STOP(d.Lit(loi), std::string("\n erreur en lecture : la mesure de deformation ") + nom +
                                     " n'est pas disponible dans cette version pour une loi de comportement, ");
    }
}

TEST(Loi_comp_abstraite, FonctionAffichageEnLigne)
{
  {
    DonneesComp d(std::string("E= 2\n") + TEMP_INLINE + "suite\n");
    LoiEssaiComp loi;
    kvtest::CaptureCout([&] { d.Lit(loi); });
    ASSERT_NE(loi.Fonction_nD_affichage(), nullptr);
    // A function defined in place has no name of its own and bears "_", like a curve defined in
    // place.
    EXPECT_EQ(loi.Fonction_nD_affichage()->NomFonction(), "_");
    EXPECT_TRUE(loi.ThermoDependante());
    EXPECT_NE(d.Courant().find("suite"), std::string::npos);

    // the copy owns a clone: deleting the source leaves it intact
    std::unique_ptr<LoiEssaiComp> source(new LoiEssaiComp(loi));
    // Cloning goes through the virtual method, as for a holder that knows only the base type.
    // Different addresses, then a copy still usable after the source is deleted, show that the
    // function is not shared.
    std::unique_ptr<Loi_comp_abstraite> copie(source->Nouvelle_loi_identique());
    EXPECT_NE(copie->Fonction_nD_affichage(), source->Fonction_nD_affichage());
    source.reset();
    EXPECT_EQ(copie->Fonction_nD_affichage()->NomFonction(), "_");
    EXPECT_TRUE(copie->ThermoDependante());
    // The clone keeps its argument list too: TEMP is its one extended quantity, which the
    // temperature dependence of the copy rests on.
    EXPECT_EQ(copie->Fonction_nD_affichage()->Tab_enu_etendu().Taille(), 1);
  }
  DonneesComp d("E= 2\n permet_affichage_ affichage_fonction_nD: FONCTION_EXPRESSION_LITTERALE_nD\n"
                "  un_argument= x\n  fct= x, 2*x\n fin_parametres_fonction_expression_litterale_\n");
  LoiEssaiComp loi;
  KV_EXPECT_EXCEPTION(d.Lit(loi), UtilLecture::ErrNouvelleDonnee, "**erreur03**");
  // The function gives two values, x and 2*x, where a level needs one. After the refusal the law
  // must hold no function, so that it is not left half defined.
  EXPECT_EQ(loi.Fonction_nD_affichage(), nullptr);
}

TEST(Loi_comp_abstraite, FonctionAffichageNommee)
{
  ParaGlob para(3);
  DonneesComp d("E= 2\n permet_affichage_ affichage_fonction_nD: niv\nsuite\n");
  LoiEssaiComp loi;
  kvtest::CaptureCout([&] { d.Lit(loi); });
  // Same address as in the registry: a named function belongs to the registry, which must outlive
  // the law. Here d is declared before loi and so is destroyed after it.
  ASSERT_EQ(loi.Fonction_nD_affichage(), d.fonctions.Trouve("niv"));
  // evaluated at each call
  para.Mise_a_jour_grandeur_consultable_Scalaire_double(temps_courant, 1.5);
  // The function gives 2 + 1.5 = 3.5 and the level is 3: the fraction is dropped, not rounded.
  // With the time at 5 it gives 7, without reading the law again.
  EXPECT_EQ(loi.Permet_affichage(), 3);
  para.Mise_a_jour_grandeur_consultable_Scalaire_double(temps_courant, 5.);
  EXPECT_EQ(loi.Permet_affichage(), 7);
  EXPECT_EQ(kvtest::CaptureCout([&] { loi.Affiche_niveau_affichage(); }),
            " niveau_affichage_local=  controle via la fonction nD: niv (derniere valeur: 7) ");
  // a copy shares a named function
  const LoiEssaiComp copie(loi);
  // The opposite of a function defined in place, which is cloned: here both laws point to the
  // registry's function.
  EXPECT_EQ(copie.Fonction_nD_affichage(), loi.Fonction_nD_affichage());
}

TEST(Loi_comp_abstraite, CopieRepartDUnEtatNeuf)
{
  DonneesComp d("E= 2\n type_de_deformation DEFORMATION_LOGARITHMIQUE\n permet_affichage_ 4\nsuite\n");
  LoiEssaiComp loi;
  kvtest::CaptureCout([&] { d.Lit(loi); });
  loi.Listes({CONTRAINTE_COURANTE}, {ALMANSI});
  loi.EtatDePoint(20.);
  PtIntegMecaInterne pt(3);
  pt.Change_Nb_mail(2);
  pt.Change_Nb_ele(7);
  pt.Change_Nb_pti(3);
  // The law keeps the address of the point, from which the signature below takes the mesh, element
  // and integration point numbers.
  loi.IndiquePtIntegMecaInterne(&pt);
  // the record and the strain of the point being computed are not the copy's
  SaveEssai record;
  kvtest::DeformationVide def;
  loi.IndiqueSaveResult(&record);
  loi.IndiqueDef_en_cours(&def);
  std::ostringstream sig;
  loi.Signature_pti_encours(sig);
  EXPECT_EQ(sig.str(), " mail: 2 ele: 7 npti: 3");

  // Taken while a point is being computed. The copy must keep what was read or set as definition,
  // namely the measure, the level and both lists, and start with no point, record, strain or
  // temperature.
  const LoiEssaiComp copie(loi);
  EXPECT_TRUE(copie.EtatNeuf());
  EXPECT_EQ(copie.Type_de_deformation(), DEFORMATION_LOGARITHMIQUE);
  EXPECT_EQ(copie.Niveau_propre(), 4);
  EXPECT_EQ(copie.ListdeTouslesQuelc_dispo_localement(), std::list<EnumTypeQuelconque>{CONTRAINTE_COURANTE});
  EXPECT_EQ(copie.ListQuelc_mis_en_acces_localement(), std::list<EnumTypeQuelconque>{ALMANSI});
  // Without a current point the signature writes nothing, rather than numbers from the source's
  // point.
  std::ostringstream rien;
  copie.Signature_pti_encours(rien);
  EXPECT_EQ(rien.str(), "");
}

TEST(Loi_comp_abstraite, AffichageEtReprise)
{
  DonneesComp d(std::string("E= 2\n type_de_deformation DEFORMATION_LOGARITHMIQUE\n") + TEMP_INLINE + "suite\n");
  LoiEssaiComp loi;
  kvtest::CaptureCout([&] { d.Lit(loi); });
  loi.Listes({CONTRAINTE_COURANTE, ALMANSI}, {ALMANSI});
  // Each list is printed as its size followed by that many names, and the restart text uses the
  // same form.
  EXPECT_EQ(kvtest::CaptureCout([&] { loi.Affiche_don_classe_abstraite(); }),
            "\n type_de_deformation: DEFORMATION_LOGARITHMIQUE"
            "\n list_grandeur_particuliere_dispo_localement:taille= 2 CONTRAINTE_COURANTE ALMANSI "
            "\n list_grandeur_particuliere_demandee_localement:taille= 1 ALMANSI \n");

  const std::string ecrit = Reprise(loi, 1);
  // The leading 1 announces a level given by a function; its name and kind follow. A plain level
  // is written with 0 and then the number.
  EXPECT_NE(ecrit.find(" 1 permet_affich_loi_nD: _ FONCTION_EXPRESSION_LITTERALE_nD"), std::string::npos) << ecrit;
  // The comparison ends at the tag of the time counter, so the time itself is not checked here.
  EXPECT_NE(ecrit.find(" \n type_deformation DEFORMATION_LOGARITHMIQUE "
                       "\n list_grandeur_particuliere_dispo_localement:taille= 2 CONTRAINTE_COURANTE ALMANSI "
                       "\n list_grandeur_particuliere_demandee_localement:taille= 1 ALMANSI "
                       "\n tps_cumule_loi: "),
            std::string::npos)
      << ecrit;

  LoiEssaiComp relue(std::string("ISOELAS"), CAT_MECANIQUE, 3);
  std::istringstream ent(ecrit);
  kvtest::CaptureCout([&] { relue.Lecture_base_info_loi(ent, 1, d.refs, d.courbes, d.fonctions); });
  ASSERT_NE(relue.Fonction_nD_affichage(), nullptr);
  EXPECT_EQ(relue.Fonction_nD_affichage()->NomFonction(), "_");
  EXPECT_EQ(relue.Type_de_deformation(), DEFORMATION_LOGARITHMIQUE);
  // Writing the reread law must give the same text again, counter included, which checks all the
  // saved data at once.
  EXPECT_EQ(Reprise(relue, 1), ecrit);

  // a plain level, and the later cases: only the counter
  LoiEssaiComp simple;
  // This law first receives the function defined in place, so that the next reading has something
  // to replace.
  std::istringstream ent2(Reprise(loi, 1));
  kvtest::CaptureCout([&] { simple.Lecture_base_info_loi(ent2, 1, d.refs, d.courbes, d.fonctions); });
  // A case 2 text put together by hand: E, the flag 0 with level 6, then the counter. The tag
  // "tps_cumule_loi: " is 16 characters long, so adding 16 to its position leaves the value alone.
  std::istringstream ent3(" E= 2 0 6\n tps_cumule_loi: " +
                          Reprise(simple, 2).substr(Reprise(simple, 2).find("tps_cumule_loi: ") + 16));
  kvtest::CaptureCout([&] { simple.Lecture_base_info_loi(ent3, 2, d.refs, d.courbes, d.fonctions); });
  // Reading a plain level takes the function away; otherwise it would still decide the level in
  // place of the 6.
  EXPECT_EQ(simple.Fonction_nD_affichage(), nullptr);
  EXPECT_EQ(simple.Niveau_propre(), 6);
  // The strain measure and the lists belong to case 1; case 2 does not repeat the measure.
  EXPECT_EQ(Reprise(simple, 2).find("type_deformation"), std::string::npos);

  // The flag 1 requires the keyword of a function level next, and another word there stops the
  // reading.
  std::istringstream faux(" E= 2 1 autre_chose _ FONCTION_EXPRESSION_LITTERALE_nD");
  KV_EXPECT_STOP(simple.Lecture_base_info_loi(faux, 1, d.refs, d.courbes, d.fonctions),
                 " permet_affich_loi_nD: et on a lue autre_chose");
  // Takes the case 1 text from the law header on, puts a plain level 0 in front, and changes one
  // letter of the 16-character keyword "type_deformation". The position is searched in the same
  // substring that is modified, so both count from the same start.
  std::istringstream mauvais_type(" E= 2 0 0" + ecrit.substr(ecrit.find("\n type_de_loi")).replace(
                                                    ecrit.substr(ecrit.find("\n type_de_loi")).find("type_deformation"),
                                                    16, "type_Deformation"));
  // The header before it is valid, so reading gets as far as the altered keyword; it differs by
  // one capital, which shows that case matters.
  KV_EXPECT_STOP(simple.Lecture_base_info_loi(mauvais_type, 1, d.refs, d.courbes, d.fonctions),
                 "\n erreur en lecture du type de deformation, nom lu: type_Deformation");
}
