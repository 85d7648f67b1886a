// The material registry and the law factory: keys of the factory, reading of the two
// sections with mesh names, look-ups, the restart record and its round trip, refusals.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "FichierCourbes.h"
#include "KvTestSupport.h"
#include "RepertoireTemporaire.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "laws/framework/LesLoisDeComp.h"
#include "laws/framework/LoiAbstraiteGeneral.h"
#include "nodes/LesReferences.h"
#include "nodes/ReferenceNE.h"

namespace {

// Two meshes, "cube" (element references E_tout and E_bas) and "plaque" (E_tout), and a
// reader standing on the first record of the command file given.
struct Donnees
{
  // The references go in by mesh number: 1 is cube and 2 is plaque, as set in noms_maillages, so
  // the two must be changed together. E_tout exists in both meshes, E_bas in cube alone. Contents
  // that the tests expect to read without error must keep to these names, since a name absent from
  // this list is refused.
  explicit Donnees(const std::string& contenu) : f(contenu)
  {
    // The table of mesh names is given to the references before any reference is added, so the
    // numbers 1 and 2 used just below already stand for named meshes.
    refs.MiseAJourMap(noms_maillages);
    refs.Ajout_reference(new ReferenceNE("E_tout", 1, 2));
    refs.Ajout_reference(new ReferenceNE("E_bas", 1, 2));
    refs.Ajout_reference(new ReferenceNE("E_tout", 2, 2));
  }
  // Reads the two sections into lois; returns what was printed.
  std::string Lit()
  {
    // An exception from the reading passes out of this method, so a plain call doubles as the
    // check that the content is accepted. The tests of refusals call LecturelesLoisDeComp directly
    // instead, because they need the exception and the printed message together.
    return kvtest::CaptureCout([&] { lois.LecturelesLoisDeComp(*f.lecteur, refs, courbes, fonctions); });
  }
  // Writes the registry as restart text. Case 1 gives the full record, with the lines, the
  // materials and the data of each law; case 2 gives the incremental one. The text is returned as
  // a string so that two records can be compared character by character.
  std::string Reprise(int cas = 1) const
  {
    std::ostringstream sort;
    lois.Ecriture_base_info(sort, cas);
    return sort.str();
  }
  FichierCourbes f;
  // These numbers are the mesh numbers passed to ReferenceNE in the constructor. A mesh added here
  // without a reference of its own would make the lines naming it fail on their reference.
  std::map<std::string, int> noms_maillages{{"cube", 1}, {"plaque", 2}};
  LesReferences refs;
  LesCourbes1D courbes;
  // Declared after courbes, whose address it keeps. Members are built in the order of declaration
  // and destroyed in reverse, so the curves exist for as long as the functions do.
  LesFonctions_nD fonctions{&courbes};
  // Last member, hence the first one destroyed: the laws go while the curves, functions and
  // references they were read with still exist.
  LesLoisDeComp lois;
};

const char* const deux_materiaux =
    "choix_materiaux\n"
    "nom_mail= cube E_tout acier\n"
    "nom_mail= plaque E_tout glisse\n"
    "E_bas acier\n"
    "nom_mail= cube E_tout glisse\n"  // a friction law beside the mechanical one
    "materiaux\n"
    "acier ISOELAS\n"
    "  210000. 0.3\n"
    "glisse LOI_COULOMB\n"
    "  mu_statique= 0.1 regularisation= 2 epsil= 0.01 fin_loi_frottement_coulomb_\n"
    "masse_volumique\n";

// Reads a restart record into a fresh registry and returns the registry's record again.
std::string Relue(Donnees& d, const std::string& record, LesLoisDeComp& relue)
{
  // The reading uses the references, curves and functions of d, but fills relue, which the caller
  // owns and can inspect afterwards. A result equal to the record passed in shows that reading and
  // writing agree on each item, including those no test looks at one by one.
  std::istringstream ent(record);
  kvtest::CaptureCout([&] { relue.Lecture_base_info(ent, 1, d.refs, d.courbes, d.fonctions); });
  std::ostringstream sort;
  relue.Ecriture_base_info(sort, 1);
  return sort.str();
}

}  // namespace

// ------------------------------------------------------------------------ factory

TEST(LesLoisDeComp_Def_loi, CreeLesLoisDisponiblesEtRefuseLesAutres)
{
  // Def_loi takes a keyword and no dimension: it depends on the problem dimension held by
  // ParaGlob, so this object must exist before the factory is called. Its 3 must match the 3 given
  // to Loi_disponible below.
  ParaGlob para(3);
  // The loop runs over the enumeration by value, both ends included, and RIEN_COMP itself is one
  // of the refused keywords. A law inserted between the two ends is therefore checked here without
  // a change to the test.
  for (int i = ISOELAS; i <= RIEN_COMP; ++i)
  {
    const Enum_comp id = static_cast<Enum_comp>(i);
    // Two answers are held against each other: where Loi_disponible says yes the factory must
    // create the law, and where it says no the factory must stop with the keyword in its message.
    // Changing one of the two without the other fails here. The fixed expectations are in
    // TableDesCles.
    if (LesLoisDeComp::Loi_disponible(id, 3))
    {
      // The factory returns a bare pointer that belongs to the caller, hence the unique_ptr. The
      // null check is an ASSERT because the next line dereferences it.
      std::unique_ptr<LoiAbstraiteGeneral> loi(LesLoisDeComp::Def_loi(Nom_comp(id)));
      ASSERT_NE(loi, nullptr);
      EXPECT_EQ(loi->Id_comport(), id) << Nom_comp(id);
    }
    else
      KV_EXPECT_STOP(LesLoisDeComp::Def_loi(Nom_comp(id)),
                     "\n erreur dans la definition de la loi de comportement = " + Nom_comp(id) + "\n");
  }
}

// Fixes in plain values what the factory gives for a keyword in a problem of a given dimension.
// Unlike the loop over the enumeration, the expected result does not come from the code under
// test, so a law that becomes available or unavailable by mistake shows up here.
TEST(LesLoisDeComp_Def_loi, TableDesCles)
{
  struct Cas
  {
    const char* mot_cle;
    // Dimension of the problem, set through ParaGlob, as opposed to the dimension the law reports.
    // They can differ: LOI_RIEN2D_C is created in a 3D problem and reports 2, and LOI_COULOMB
    // reports 4 in a 2D problem as well as in a 3D one.
    int dimension_pb;
    bool cree;
    // The value right after creation, before any data is read. Laws that take their dimension from
    // inner laws or from their data still report 0 at that point, as LOI_CRITERE and LOI_VIA_UMAT
    // do.
    int dimension_loi;                     // when created
    // Also the value before reading: the wrappers and the mixture law give RIEN_CATEGORIE_LOI_COMP
    // because their category comes from an inner law that has not been read yet.
    Enum_categorie_loi_comp categorie;     // when created
    // A fragment of the printed text, not the whole of it: some rows give the keyword and the end
    // of the message, others the end alone. Rows for created laws leave it empty and it is not
    // looked at.
    const char* message;                   // when refused
  };
  // The same keyword may appear in several rows with different dimensions. LOI_VIA_UMAT is refused
  // with dimension_pb 2 and created with 3, which shows that the refusal depends on the problem
  // and not on the keyword.
  const Cas cas[] = {
      {"ISOELAS", 3, true, 3, CAT_MECANIQUE, ""},
      {"LOI_COULOMB", 3, true, 4, CAT_FROTTEMENT, ""},
      {"LOI_COULOMB", 2, true, 4, CAT_FROTTEMENT, ""},
      {"LOI_RIEN3D", 3, true, 3, CAT_THERMO_MECANIQUE, ""},
      {"LOI_RIEN2D_C", 3, true, 2, CAT_THERMO_MECANIQUE, ""},
      {"LOI_RIEN1D", 1, true, 1, CAT_THERMO_MECANIQUE, ""},
      {"LOI_ISO_THERMO", 3, true, 4, CAT_THERMO_PHYSIQUE, ""},
      {"LOI_DE_TAIT", 2, true, 4, CAT_THERMO_PHYSIQUE, ""},
      // ---- 1D, plane-stress, plane-strain Hooke and stress-strain curve laws
      {"ISOELAS1D", 1, true, 1, CAT_THERMO_MECANIQUE, ""},
      {"ISOELAS2D_C", 3, true, 2, CAT_MECANIQUE, ""},
      {"ISOELAS2D_D", 2, true, 2, CAT_MECANIQUE, ""},
      {"ISO_ELAS_SE1D", 1, true, 1, CAT_MECANIQUE, ""},
      // hyperelastic laws of the older invariant base
      {"TRELOAR", 3, true, 3, CAT_MECANIQUE, ""},
      // purely volumetric hyperelastic laws
      {"ISOHYPERBULK3", 3, true, 3, CAT_MECANIQUE, ""},
      {"ISOHYPERBULK_GENE", 3, true, 3, CAT_MECANIQUE, ""},
      // hyperelastic potentials in reduced invariants
      {"HART_SMITH3D", 3, true, 3, CAT_MECANIQUE, ""},
      {"POLY_HYPER3D", 3, true, 3, CAT_MECANIQUE, ""},
      // hyperelastic laws in the reduced invariants of B
      {"MOONEY_RIVLIN_3D", 3, true, 3, CAT_MECANIQUE, ""},
      // hyperelastic potentials in reduced invariants
      {"MOONEY_RIVLIN_1D", 1, true, 1, CAT_MECANIQUE, ""},
      // hyperelastic law whose potential is a user's function nD
      {"HYPER_EXTERNE_W", 3, true, 3, CAT_MECANIQUE, ""},
      // uniaxial-stress wrapper of a 3D law (its category comes with its inner law)
      {"LOI_CONTRAINTES_PLANES_DOUBLE", 3, true, 1, RIEN_CATEGORIE_LOI_COMP, ""},
      // mixture of two laws (dimension and category come with its internal laws)
      {"LOI_DES_MELANGES_EN_SIGMA", 3, true, 0, RIEN_CATEGORIE_LOI_COMP, ""},
      // criterion law (dimension and category come with its internal law)
      {"LOI_CRITERE", 3, true, 0, RIEN_CATEGORIE_LOI_COMP, ""},
      // spherical hysteresis law
      {"HYSTERESIS_BULK", 3, true, 3, CAT_MECANIQUE, ""},
      // Prandtl-Reuss elastoplasticity
      {"PRANDTL_REUSS", 3, true, 3, CAT_MECANIQUE, ""},
      {"PRANDTL_REUSS1D", 1, true, 1, CAT_MECANIQUE, ""},
      {"PRANDTL_REUSS2D_D", 2, true, 2, CAT_MECANIQUE, ""},
      // Newtonian and power-law viscous laws
      {"NEWTON3D", 3, true, 3, CAT_THERMO_MECANIQUE, ""},
      {"NEWTON2D_D", 2, true, 2, CAT_THERMO_MECANIQUE, ""},
      {"NEWTON1D", 1, true, 1, CAT_THERMO_MECANIQUE, ""},
      {"NEWTON2D_C", 3, false, 0, RIEN_CATEGORIE_LOI_COMP,
       "\n erreur dans la definition de la loi de comportement = NEWTON2D_C\n LesLoisDeComp::Def_loi(string & nom) "},
      {"PRANDTL_REUSS2D_C", 3, false, 0, RIEN_CATEGORIE_LOI_COMP,
       "\n erreur dans la definition de la loi de comportement = PRANDTL_REUSS2D_C\n LesLoisDeComp::Def_loi(string & nom) "},
      // hysteresis of the deviatoric stress
      {"HYSTERESIS_3D", 3, true, 3, CAT_MECANIQUE, ""},
      // keywords of the enumeration that name no law class
      {"VISCOELA", 3, false, 0, RIEN_CATEGORIE_LOI_COMP,
       "\n erreur dans la definition de la loi de comportement = VISCOELA\n LesLoisDeComp::Def_loi(string & nom) "},
      {"HYPO_ELAS2D_D", 3, false, 0, RIEN_CATEGORIE_LOI_COMP, " LesLoisDeComp::Def_loi(string & nom) "},
      {"RIEN_COMP", 3, false, 0, RIEN_CATEGORIE_LOI_COMP, " LesLoisDeComp::Def_loi(string & nom) "},
      // the UMAT laws only in 3D
      {"LOI_VIA_UMAT", 2, false, 0, RIEN_CATEGORIE_LOI_COMP,
       "= LOI_VIA_UMAT\n les loi via umat ne sont disponibles qu'en 3D "},
      {"LOI_VIA_UMAT_CP", 1, false, 0, RIEN_CATEGORIE_LOI_COMP,
       "= LOI_VIA_UMAT_CP\n les loi via umat cp ne sont disponibles qu'en 3D "},
      // the UMAT laws in 3D (dimension and category come with their data)
      {"LOI_VIA_UMAT", 3, true, 0, CAT_MECANIQUE, ""},
      {"LOI_VIA_UMAT_CP", 3, true, 0, CAT_MECANIQUE, ""},
      // no keyword at all
      {"ISOELASTIQUE", 3, false, 0, RIEN_CATEGORIE_LOI_COMP,
       "\nErreur : nom de loi de comportement inconnu !: ISOELASTIQUE \n"},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(std::string(c.mot_cle) + " en dimension " + std::to_string(c.dimension_pb));
    // Built anew for each row, since the dimension changes from row to row and the factory reads
    // it from here. It has to come before both branches, the refusal depending on it as much as
    // the creation.
    ParaGlob para(c.dimension_pb);
    if (c.cree)
    {
      std::unique_ptr<LoiAbstraiteGeneral> loi(LesLoisDeComp::Def_loi(c.mot_cle));
      // The law must give back the keyword it was created from. Restart records write that keyword
      // and pass it to the factory again, so a law reporting another name would come back as a
      // different law.
      EXPECT_EQ(loi->Nom_comport(), c.mot_cle);
      EXPECT_EQ(loi->Dimension_loi(), c.dimension_loi);
      EXPECT_EQ(loi->Id_categorie(), c.categorie);
    }
    else
      KV_EXPECT_STOP(LesLoisDeComp::Def_loi(c.mot_cle), c.message);
  }
}

// ------------------------------------------------------------------------ reading

TEST(LesLoisDeComp, LectureAvecNomsDeMaillage)
{
  // Placed before Donnees and the reading because the laws are created during the reading, in the
  // problem dimension set here.
  ParaGlob para(3);
  Donnees d(deux_materiaux);
  d.Lit();
  // Tableau counts from 1, so lignes(1) is the first line of choix_materiaux. The lines are kept
  // in input order, one entry each: neither the two lines of acier nor the two of glisse are
  // merged.
  const Tableau<LesLoisDeComp::RefLoi>& lignes = d.lois.TabRefLoi();
  ASSERT_EQ(lignes.Taille(), 4);
  ASSERT_NE(lignes(1).Nom_maillage(), nullptr);
  EXPECT_EQ(*lignes(1).Nom_maillage(), "cube");
  EXPECT_EQ(lignes(1).Nom_ref(), "E_tout");
  EXPECT_EQ(lignes(1).Nom_materiau(), "acier");
  ASSERT_NE(lignes(2).Nom_maillage(), nullptr);
  EXPECT_EQ(*lignes(2).Nom_maillage(), "plaque");
  EXPECT_EQ(lignes(2).Nom_materiau(), "glisse");
  // A null mesh name is how a line without nom_mail= is represented. Code that uses the name must
  // test the pointer first, as the assertions on the first two lines do.
  EXPECT_EQ(lignes(3).Nom_maillage(), nullptr);
  EXPECT_EQ(lignes(3).Nom_ref(), "E_bas");
  EXPECT_EQ(*lignes(4).Nom_maillage(), "cube");
  // the materials in input order, each law having read its own block
  ASSERT_EQ(d.lois.TabLoi().Taille(), 2);
  EXPECT_EQ(d.lois.TabLoi()(1).Nom_materiau(), "acier");
  EXPECT_EQ(d.lois.TabLoi()(2).Nom_materiau(), "glisse");
  EXPECT_EQ(d.lois.TabLoi()(1).PtLoi()->Id_comport(), ISOELAS);
  EXPECT_EQ(d.lois.TabLoi()(2).PtLoi()->Id_comport(), LOI_COULOMB);
  EXPECT_NE(d.f.lecteur->ligne_filtree.find("masse_volumique"), std::string::npos);  // left for the caller
  // The friction law comes second, after a mechanical law with a block of another form. Finding
  // its coefficient in the record shows that the first law stopped at the end of its own block and
  // left the second one whole.
  EXPECT_NE(d.Reprise().find("mu_statique= 0.1"), std::string::npos);
}

// PtLoi_abstraite accepts a material name, or failing that the name of an element reference, and
// returns null when neither matches. The pointer it returns is still owned by the registry.
TEST(LesLoisDeComp, RechercheDesLois)
{
  ParaGlob para(3);
  // The warnings looked for below depend on the print level: they are expected at 2, and the end
  // of the test lowers the level to 0 to check that they disappear.
  para.Change_niveau_impression(2);
  Donnees d(deux_materiaux);
  d.Lit();
  LoiAbstraiteGeneral* acier = d.lois.TabLoi()(1).PtLoi();
  EXPECT_EQ(d.lois.PtLoi_abstraite("acier"), acier);
  // an element-reference name: the law of its first line's material, with the warning
  std::string sortie;
  LoiAbstraiteGeneral* trouvee = nullptr;
  sortie = kvtest::CaptureCout([&] { trouvee = d.lois.PtLoi_abstraite("E_tout"); });
  EXPECT_EQ(trouvee, acier);
  EXPECT_NE(sortie.find("la loi voulue (et celle qui sera retenue) est $$ acier $$ au lieu du nom: E_tout !! "),
            std::string::npos)
      << sortie;
  // An unknown name is not an error exit: the result is null with a warning, so the caller has to
  // test the pointer.
  sortie = kvtest::CaptureCout([&] { trouvee = d.lois.PtLoi_abstraite("bronze"); });
  EXPECT_EQ(trouvee, nullptr);
  EXPECT_NE(sortie.find("\n *** Warning : on n'a pas trouve de loi de comportement du nom: bronze"), std::string::npos);
  // no warning at print level 0
  para.Change_niveau_impression(0);
  sortie = kvtest::CaptureCout([&] { trouvee = d.lois.PtLoi_abstraite("bronze"); });
  EXPECT_EQ(sortie, "");
}

// The flag is set on the registry and passed on to the laws, while the question asked of the
// registry sums up its laws. The test looks at law 2 after switching on and at law 1 after
// switching off, so both laws are seen to follow.
TEST(LesLoisDeComp, TangenteSimplifiee)
{
  ParaGlob para(3);
  // With no law to contradict it, an empty registry answers true. A caller that takes true as a
  // sign that some law is simplified would be wrong for this case.
  LesLoisDeComp vide;
  EXPECT_TRUE(vide.Test_loi_simplife());
  Donnees d(deux_materiaux);
  d.Lit();
  // Laws just read use the full tangent: simplification has to be asked for through Loi_simplifie.
  EXPECT_FALSE(d.lois.Test_loi_simplife());
  d.lois.Loi_simplifie(true);
  EXPECT_TRUE(d.lois.Test_loi_simplife());
  EXPECT_TRUE(d.lois.TabLoi()(2).PtLoi()->Test_loi_simplife());
  d.lois.Loi_simplifie(false);
  EXPECT_FALSE(d.lois.TabLoi()(1).PtLoi()->Test_loi_simplife());
}

// A material that no line refers to is a warning and not a refusal, in contrast with a line that
// names an unknown element reference, which stops the reading.
TEST(LesLoisDeComp, MateriauSansReference)
{
  ParaGlob para(3);
  // Raised before the reading, because the warning is printed while the sections are read.
  para.Change_niveau_impression(2);
  Donnees d("choix_materiaux\nE_bas acier\nmateriaux\n"
            "acier LOI_COULOMB\n mu_statique= 0.3 fin_loi_frottement_coulomb_\n"
            "orphelin LOI_COULOMB\n mu_statique= 0.2 fin_loi_frottement_coulomb_\n"
            "masse_volumique\n");
  const std::string sortie = d.Lit();
  EXPECT_NE(sortie.find("\n Warning, le nom de  materiau = orphelin ,  ne correspond pas a une reference de la liste"
                        " des ref de materiau!! "),
            std::string::npos)
      << sortie;
  EXPECT_EQ(d.lois.TabLoi().Taille(), 2);  // kept
}

// Checks the progress messages of the reading and the layout of Affiche. The order of the four
// progress messages is not tested: each one is searched from the beginning of the output.
TEST(LesLoisDeComp, Messages)
{
  ParaGlob para(3);
  para.Change_niveau_impression(6);
  Donnees d(deux_materiaux);
  const std::string sortie = d.Lit();
  for (const char* m : {" debut de la lecture des lois de comportement ", " lecture des references de materiaux ",
                        " lecture des  materiaux ", " fin de la lecture des lois de comportement "})
    EXPECT_NE(sortie.find(m), std::string::npos) << m;
  const std::string affiche = kvtest::CaptureCout([&] { d.lois.Affiche(); });
  EXPECT_EQ(affiche.rfind("\n *** loi de comportement ******** \n4 references de loi de comp lu \n"
                          " reference elements :      nom du materiau : \nE_tout  acier\nE_tout  glisse\n"
                          "E_bas  acier\nE_tout  glisse\n2 loi(s) de comp lu \n nom de la loi = acier",
                          0),
            0u)
      << affiche;
  EXPECT_NE(affiche.find(" nom de la loi = glisse"), std::string::npos);
}

// Refusals of the reading: the message, then the read error of the sections.
TEST(LesLoisDeComp, ErreursDeLecture)
{
  struct Cas
  {
    // A bare pointer into one of the strings below, which must therefore be named variables that
    // live as long as the table. Calling c_str() on a temporary sum inside a row would leave the
    // pointer dangling.
    const char* contenu;
    // A fragment of the message. The rows for laws of the same group use the part with the
    // reference and the two materials, which tells one case from the other.
    const char* message;
  };
  // A short friction block that reads without error, so that each refusal below comes from the
  // lines and names around it and not from the law's own data.
  const std::string coulomb = " mu_statique= 0.3 fin_loi_frottement_coulomb_\n";
  // Stops after one complete law, without the record that ends the section, so that doublon can
  // add a second material to it.
  const std::string c1 = "choix_materiaux\nE_tout acier\nmateriaux\nacier LOI_COULOMB\n" + coulomb;
  const std::string pas_de_choix = "materiaux\nacier LOI_COULOMB\n" + coulomb + "masse_volumique\n";
  const std::string ref_absente = "choix_materiaux\nE_haut acier\nmateriaux\nacier LOI_COULOMB\n" + coulomb;
  const std::string aucune_ref = "choix_materiaux\nmateriaux\nacier LOI_COULOMB\n" + coulomb;
  // The mesh name is optional but has to come first on the line; here it follows the reference,
  // which is refused with a reminder of the expected form.
  const std::string nom_mail_mal_place = "choix_materiaux\nE_tout nom_mail= cube acier\nmateriaux\n";
  // Two materials of the same name are refused when their laws are of the same category, here two
  // friction laws called acier. The message gives the category, CAT_FROTTEMENT.
  const std::string doublon = c1 + "acier LOI_COULOMB\n" + coulomb + "masse_volumique\n";
  const std::string pas_de_materiaux = "choix_materiaux\nE_tout acier\nmasse_volumique\n";
  const std::string aucun_materiau = "choix_materiaux\nE_tout acier\nmateriaux\nmasse_volumique\n";
  // Two friction laws under different material names on one reference. Neither line names a mesh,
  // so both apply to the same E_tout and the second law would compete with the first.
  const std::string meme_groupe = "choix_materiaux\nE_tout acier\nE_tout frein\nmateriaux\nacier LOI_COULOMB\n" +
                                  coulomb + "frein LOI_COULOMB\n" + coulomb + "masse_volumique\n";
  const std::string deux_mecaniques = "choix_materiaux\nE_bas acier\nE_bas fonte\nmateriaux\nacier ISOELAS\n"
                                      " 210000. 0.3\nfonte ISOELAS\n 100000. 0.25\nmasse_volumique\n";
  // ISOELAS is of category CAT_MECANIQUE and LOI_RIEN3D of category CAT_THERMO_MECANIQUE, yet the
  // pair is refused on one reference. The two categories thus count as one group: a comparison of
  // the bare categories would let this content through.
  const std::string meca_et_rien = "choix_materiaux\nE_bas acier\nE_bas vide\nmateriaux\nacier ISOELAS\n"
                                   " 210000. 0.3\nvide LOI_RIEN3D\nmasse_volumique\n";
  // The same clash as meme_groupe, but with a mesh name, which the message must then repeat. It is
  // the counterpart of MemeReferenceDansDeuxMaillages, where the same two kinds of lines are
  // accepted because their meshes differ.
  const std::string meme_groupe_meme_maillage =
      "choix_materiaux\nnom_mail= plaque E_tout acier\nnom_mail= plaque E_tout frein\nmateriaux\n"
      "acier LOI_COULOMB\n" + coulomb + "frein LOI_COULOMB\n" + coulomb + "masse_volumique\n";
  // A name of 300 characters does not fit what a line accepts. It is refused with the same message
  // as a misplaced mesh name, not cut short and kept.
  const std::string nom_trop_long = "choix_materiaux\nE_tout " + std::string(300, 'a') + "\nmateriaux\n";
  const Cas cas[] = {
      {pas_de_choix.c_str(), "\n erreur, le mot cle choix_materiaux n'existe pas !! \n"},
      {ref_absente.c_str(),
       "\n erreur, la ref de materiau = E_haut , ne correspond a aucun element de la liste de reference lue, fichier "
       "calc.info ligne 2 \n"},
      {aucune_ref.c_str(), "\n erreur, aucune reference de loi de comportement n est defini !! \n"},
      {nom_mail_mal_place.c_str(), "\n erreur, on attendait [nom_mail= <maillage>]"},
      {nom_trop_long.c_str(), "\n erreur, on attendait [nom_mail= <maillage>]"},
      {doublon.c_str(),
       "\n erreur , une meme reference est utilisee deux fois  nom de la ref = acier pour une meme categorie de "
       "loi: CAT_FROTTEMENT"},
      {pas_de_materiaux.c_str(), "\n erreur, le mot cle materiaux n'existe pas !! \n"},
      {aucun_materiau.c_str(), "\n erreur, aucune  loi de comportement n est defini !! \n"},
      {meme_groupe.c_str(),
       "\n erreur , un meme nom de reference est utilisee pour deux lois de materiaux de categories differentes \n"
       "  nom de la ref = E_tout, nom des deux lois de materiaux =acier, frein"},
      {deux_mecaniques.c_str(), "  nom de la ref = E_bas, nom des deux lois de materiaux =acier, fonte"},
      {meca_et_rien.c_str(), "  nom de la ref = E_bas, nom des deux lois de materiaux =acier, vide"},
      {meme_groupe_meme_maillage.c_str(), "nom du maillage plaque  nom de la ref = E_tout"},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.contenu);
    ParaGlob para(3);
    // Each row gets its own reader and registry: a refused reading stops partway through the file
    // and may leave lines or laws already stored, which must not affect the next row.
    Donnees d(c.contenu);
    KV_EXPECT_EXCEPTION(d.lois.LecturelesLoisDeComp(*d.f.lecteur, d.refs, d.courbes, d.fonctions),
                        UtilLecture::ErrNouvelleDonnee, c.message);
  }
  // the section errors of the materials also carry the section's own line
  ParaGlob para(3);
  // The content doublon is read a second time because the check takes one fragment at a time. The
  // first reading looked for the cause of the refusal; this one looks for the line that the
  // materials section adds to it.
  Donnees d(doublon);
  KV_EXPECT_EXCEPTION(d.lois.LecturelesLoisDeComp(*d.f.lecteur, d.refs, d.courbes, d.fonctions),
                      UtilLecture::ErrNouvelleDonnee, "\n **** erreur dans la lecture des materiaux ****");
}

// One reference may carry a mechanical, a thermal and a friction law together, since they belong
// to different groups. This is the accepted side of the rule whose refusals are in
// ErreursDeLecture.
TEST(LesLoisDeComp, UneLoiParGroupeSurUneReference)
{
  ParaGlob para(3);
  Donnees d("choix_materiaux\nE_bas acier\nE_bas chaleur\nE_bas glisse\nmateriaux\n"
            "acier ISOELAS\n 210000. 0.3\n"
            "chaleur LOI_ISO_THERMO\n alphaT= 1.e-5 lambda= 0.2 cp= 1000\nfin_thermique_isotrope\n"
            "glisse LOI_COULOMB\n mu_statique= 0.3 fin_loi_frottement_coulomb_\nmasse_volumique\n");
  // Reading without an exception is the main check here; the count that follows confirms that none
  // of the three laws was dropped or replaced by another on the same reference.
  d.Lit();
  ASSERT_EQ(d.lois.TabLoi().Taille(), 3);
  EXPECT_EQ(d.lois.PtLoi_abstraite("chaleur")->Id_categorie(), CAT_THERMO_PHYSIQUE);
}

TEST(LesLoisDeComp, MemeReferenceDansDeuxMaillages)
{
  ParaGlob para(3);
  // the same reference name in two meshes with two friction laws: two sets of elements
  Donnees d("choix_materiaux\nnom_mail= cube E_tout acier\nnom_mail= plaque E_tout frein\nmateriaux\n"
            "acier LOI_COULOMB\n mu_statique= 0.3 fin_loi_frottement_coulomb_\n"
            "frein LOI_COULOMB\n mu_statique= 0.5 fin_loi_frottement_coulomb_\nmasse_volumique\n");
  // A refusal would leave Lit as an exception and fail the test. The mesh name must therefore be
  // part of the comparison between lines, although the reference name is the same.
  d.Lit();
  EXPECT_EQ(d.lois.TabRefLoi().Taille(), 2);
}

// A keyword without a law in the materials: the factory's stop becomes the read error of
// the section, as long as it is the run's first error exit.
TEST(LesLoisDeComp, LoiSansClasseDansLesMateriaux)
{
  ParaGlob para(3);
  Donnees d("choix_materiaux\nE_tout acier\nmateriaux\nacier VISCOELA\n 1 2\nmasse_volumique\n");
  // The count belongs to the whole process, not to this test. Run alone, the test takes the first
  // branch; after an earlier test that went through an error exit, it takes the second. Both
  // results are correct behaviour, so the expected exception has to be chosen while the test runs.
  if (Nombre_appels_Sortie() == 0)
  {
    std::string sortie;
    EXPECT_TRUE(kvtest::Leve<UtilLecture::ErrNouvelleDonnee>(
        [&] { d.lois.LecturelesLoisDeComp(*d.f.lecteur, d.refs, d.courbes, d.fonctions); }, &sortie));
    // Both texts are expected: first the factory's reason with the keyword VISCOELA, then the
    // section's own line. The user thus sees which law failed and where it was being read.
    EXPECT_NE(sortie.find("= VISCOELA\n LesLoisDeComp::Def_loi(string & nom) "), std::string::npos) << sortie;
    EXPECT_NE(sortie.find("\n **** erreur dans la lecture des materiaux ****"), std::string::npos) << sortie;
  }
  else
  {
    // a later error exit is final and passes through
    EXPECT_TRUE(kvtest::Leve<ErrSortieFinale>(
        [&] { d.lois.LecturelesLoisDeComp(*d.f.lecteur, d.refs, d.courbes, d.fonctions); }));
  }
}

// ------------------------------------------------------------------------ restart

TEST(LesLoisDeComp, RepriseAllerRetour)
{
  ParaGlob para(3);
  Donnees d(deux_materiaux);
  d.Lit();
  const std::string record = d.Reprise();
  // the mesh names are kept, first on their line
  EXPECT_NE(record.find("\n ref: 1 \n nom_mail= cube nom_de_la_reference E_tout nom_de_loi acier"),
            std::string::npos)
      << record;
  EXPECT_NE(record.find("\n ref: 3 \n nom_de_la_reference E_bas nom_de_loi acier"), std::string::npos);
  // Tests that the record begins with its title and the number of lines, with nothing before them.
  // The reading depends on that: it refuses a record whose title is not the expected one.
  EXPECT_EQ(record.rfind("\n ****lesLoisDeComp_: \n 1)--nombre_de_ref_de_loi 4", 0), 0u);
  EXPECT_NE(record.find("\n 2)--nombre_de_loi 2\n loi_numero: 1 \n nom_de_la_reference_de_la_loi acier ISOELAS "),
            std::string::npos);

  LesLoisDeComp relue;
  // Text for text, so the order of lines and materials, the mesh names and the data of both laws
  // must all survive the round trip.
  EXPECT_EQ(Relue(d, record, relue), record);
  ASSERT_EQ(relue.TabRefLoi().Taille(), 4);
  EXPECT_EQ(relue.TabRefLoi()(2), d.lois.TabRefLoi()(2));
  EXPECT_EQ(relue.TabRefLoi()(3), d.lois.TabRefLoi()(3));
  EXPECT_EQ(relue.PtLoi_abstraite("acier")->Id_comport(), ISOELAS);
  ASSERT_NE(relue.PtLoi_abstraite("glisse"), nullptr);
  EXPECT_EQ(relue.PtLoi_abstraite("glisse")->Id_comport(), LOI_COULOMB);

  // the incremental record: the material numbers only
  EXPECT_EQ(d.Reprise(2), "\n ****lesLoisDeComp_: \n loi_numero: 1 \n loi_numero: 2 \n");
  // The incremental record holds no keyword and no data, so it cannot create laws. It is read into
  // relue, which the full record has already filled with the same two materials.
  std::istringstream ent2(d.Reprise(2));
  relue.Lecture_base_info(ent2, 2, d.refs, d.courbes, d.fonctions);
  EXPECT_FALSE(ent2.fail());
}

// Every law the factory creates restarts through the registry's record: read from its
// block, written, read back, written again to the same text.
TEST(LesLoisDeComp, RepriseDeChaqueLoi)
{
  // For each law, the text that follows the line with the material name and the keyword. Each
  // block that is not empty ends with a newline, because masse_volumique is appended directly
  // after it. An empty block is a law that needs no data. Many blocks use curves defined in place,
  // thermo-dependent coefficients or options, so that the optional parts of the records are
  // exercised too.
  const std::map<Enum_comp, std::string> blocs = {
      {ISOELAS, " 210000. 0.3\n type_de_deformation DEFORMATION_LOGARITHMIQUE\n"},
      {LOI_COULOMB, " mu_statique= 0.3 regularisation= 3 epsil= 0.02 fin_loi_frottement_coulomb_\n"},
      {LOI_ISO_THERMO, " alphaT= 1.e-5 lambda= 0.2 cp= 1000\nfin_thermique_isotrope\n"},
      {LOI_DE_TAIT, "coefficients_bi\n b1s= 1.e-3 b2s= 2.e-7 b3s= 3.e8 b4s= 4.e-3\n b1m= 1.1e-3 b2m= 6.e-7 b3m= 2.e8"
                    " b4m= 5.e-3\n b5= 150. b6= 1.e-7 b7= 5.e-5 b8= 0.1 b9= 1.e-8\n lambda= 0.2 cp= 1500\n"
                    "fin_loi_tait\n"},
      {LOI_RIEN1D, ""},
      {LOI_RIEN2D_D, ""},
      {LOI_RIEN2D_C, ""},
      {LOI_RIEN3D, " permet_affichage_ 3\n"},
      // ---- 1D, plane-stress, plane-strain Hooke and stress-strain curve laws
      {ISOELAS1D, " thermo_dependant_ COURBEPOLYNOMIALE\n debut_coef= 50. 2. fin_coef 0.2\n"},
      {ISOELAS2D_C, " 210000.123456789 0.7 seule_deviatorique\n type_de_deformation DEFORMATION_LOGARITHMIQUE\n"},
      {ISOELAS2D_D, " 210000. 0.3 seule_spherique\n"},
      {ISO_ELAS_SE1D, " non_symetrique f_coefficient COURBEPOLYLINEAIRE_1_D\n Debut_des_coordonnees_des_points\n"
                      " Coordonnee dim= 2 -0.01 -200.\n Coordonnee dim= 2 0. 0.\n Coordonnee dim= 2 0.05 200.\n"
                      " Fin_des_coordonnees_des_points nu= 0.25\n"},
      // hypoelastic laws
      {HYPO_ELAS3D, " Kc= 3. mu= 2. type_derivee 0\nfin_loi_HYPO_ELAS3D\n"},
      {HYPO_ELAS1D, " Kc= 3. f= 2.\n restriction_traction_compression_ 1\nfin_loi_HYPO_ELAS1D\n"},
      {HYPO_ELAS2D_C, " Kc= 3. mu= 2. seule_spherique\nfin_loi_HYPO_ELAS2D_C\n"},
      // nonlinear elastic laws with a multiplicative curve (inline curve, named function)
      {ISO_ELAS_ESPO3D, " E= 200000. nu= 0.3\n f_coefficient COURBEPOLYNOMIALE\n debut_coef= 1. 2. fin_coef\n"},
      {ISO_ELAS_ESPO1D, " E= 200000. nu= 0.25\n f_coefficient COURBEPOLYNOMIALE\n debut_coef= 1. 2. 3. fin_coef\n"
                        " type_de_deformation DEFORMATION_LOGARITHMIQUE\n"},
      // orthotropic laws in the carried material frame
      {ORTHOELA3D, " E1= 100000 E2= 50000 E3= 20000 nu12= 0.2 nu13= 0.3 nu23= 0.1 G12= 20000 G13= 10000"
                   " G23= 2000\n nom_repere_associe_ repere1 avec_parametres_de_reglage_\n seule_deviatorique"
                   " sortie_post_ 1 fin_parametres_reglage_\n"},
      {ORTHOELA2D_C, " E1= 100000 E2= 50000 E3= 20000 nu12= 0.2 nu13= 0.3 nu23= 0.1 G12= 20000\n"
                     " nom_repere_associe_ repere1 avec_parametres_de_reglage_\n seule_spherique type_transport_ 1"
                     " sortie_post_ 1 fin_parametres_reglage_\n"},
      {HYPO_ORTHO3D, " E1= 100000 E2= 50000 E3= 20000 nu12= 0.2 nu13= 0.3 nu23= 0.1 G12= 20000 G13= 10000"
                     " G23= 2000\n nom_repere_associe_ repere1 avec_parametres_de_reglage_\n type_derivee 0"
                     " seule_spherique sortie_post_ 1 fin_parametres_reglage_\n"},
      {PROJECTION_ANISOTROPE_3D, " TYPE_PROJ_ANISO_ PROJ_ORTHO\n A1= 2 A2= 1 A3= 0.5 B12= 1 B13= 0.25 B23= 1\n"
                                 " nom_repere_associe_ repere1\n ISOELAS\n 210000. 0.3\n fin_loi_interne\n"
                                 " avec_parametres_de_reglage_\n seule_deviatorique sortie_post_ 1\n"
                                 " fin_parametres_reglage_\n fin_loi_projection_anisotrope\n"},
      // hyperelastic laws of the older invariant base
      {TRELOAR, " 160000.123456789 150.98765432123456\n permet_affichage_ 2\n"},
      // purely volumetric hyperelastic laws (inline curves; the options after them)
      {ISOHYPERBULK3, " 160000 K_thermo_dependant_ COURBEPOLYNOMIALE\n debut_coef= 1. 0.01 fin_coef\n"
                      " K_V_dependant_ CPL1D DdlP 0. 1. 2. 3. FdlP avec_regularisation_ 1.e-10 sortie_post_ 1\n"},
      {ISOHYPERBULK_GENE, " omega_V= COURBEPOLYNOMIALE\n debut_coef= 0. 0. 1. fin_coef\n sortie_post_ 1\n"
                          " permet_affichage_ 2\n"},
      // hyperelastic laws in strain invariants
      {ISOHYPER3DORGEAS2, " 160000 150 17000 220 17000 0.002 0.004 0.01 avec_phase\n Q0s_phi= COURBEPOLYNOMIALE\n"
                          " debut_coef= 2. -1. fin_coef\n fin_parametres_avec_phase_\n sortie_post_ 1\n"},
      // hyperelastic laws in strain invariants
      {ISOHYPER3DORGEAS1, " 160000.123456789 Q0s_thermo_dependant_ 17000 220 17000 0.002 0.004 0.01 avec_phase\n"
                          " nQs= 0.2 gammaQs= 0.5 nMu3= 0.2 gammaMu3= 0.5\n"
                          " cas_Q0s_thermo_dependant_ 2 COURBEPOLYNOMIALE\n debut_coef= 150. 0.5 fin_coef"
                          " sortie_post_ 1\n type_de_deformation DEFORMATION_LOGARITHMIQUE\n"},
      // hyperelastic laws in strain invariants
      {ISOHYPER3DFAVIER3, " 160000.5 150 17000 mu_inf_fonction_nD: FONCTION_EXPRESSION_LITTERALE_nD\n"
                          "  un_argument= temps_courant\n  fct= 220+temps_courant\n"
                          "  fin_parametres_fonction_expression_litterale_ avec_phase\n"
                          " 0.25 0.4 0.25 0.4 avec_regularisation_ 1.e-12 sortie_post_ 1\n"},
      // hyperelastic potentials in reduced invariants (inline curve and function, sortie_post)
      {HART_SMITH3D, " C1= 1.123456789 C2= 0.145 C3= C3_thermo_dependant_ COURBEPOLYNOMIALE\n debut_coef= 1.e-4 fin_coef\n"
                     " K= 100 type_potvol_ 3 avec_courbure_ a_courbure= 94 r_courbure= 1.24 avec_nD_\n"
                     " K_nD= FONCTION_EXPRESSION_LITTERALE_nD\n  fct= 2\n  fin_parametres_fonction_expression_litterale_\n"
                     " fin_parametres_avec_nD_ sortie_post_ 1\n"},
      {POLY_HYPER3D, " degre_maxi= 2 C01= 0.0167 C10= 0.145 C02= 0.0167 C11= C11_thermo_dependant_ COURBEPOLYNOMIALE\n"
                     " debut_coef= 0.145 0.001 fin_coef\n C20= 0.0167  K= 100 type_potvol_ 4 avec_nD_\n"
                     " C_20_nD= FONCTION_EXPRESSION_LITTERALE_nD\n  fct= 2\n  fin_parametres_fonction_expression_litterale_\n"
                     " fin_parametres_avec_nD_\n sortie_post_ 1\n type_de_deformation DEFORMATION_LOGARITHMIQUE\n"},
      // hyperelastic laws in the reduced invariants of B
      {MOONEY_RIVLIN_3D, " C01= 0.0167 C10= C10_thermo_dependant_ COURBEPOLYNOMIALE\n debut_coef= 0.145 0.001 fin_coef\n"
                         " K= 100.123456789 type_potvol_ 4 avec_courbure_ a_courbure= 94 r_courbure= 1.24 avec_nD_\n"
                         " K_nD= FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= temps_courant\n  fct= 1+temps_courant\n"
                         "  fin_parametres_fonction_expression_litterale_\n fin_parametres_avec_nD_\n sortie_post_ 1\n"},
      {MAHEO_HYPER, " Qsig_rev= 2.1234567890123456 mu1_rev= mu1_rev_temperature_ COURBEPOLYNOMIALE\n"
                    " debut_coef= 0.0167 0.001 fin_coef mu2_rev= 0.45 avec_nD_\n"
                    " mu2_nD= FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= temps_courant\n  fct= 2+temps_courant\n"
                    " fin_parametres_fonction_expression_litterale_\n fin_parametres_avec_nD_\n sortie_post_ 1\n"},
      // hyperelastic potentials in reduced invariants (a neo-Hookean bar, an inline curve)
      {MOONEY_RIVLIN_1D, " C01= 0 C10= C10_thermo_dependant_ COURBEPOLYNOMIALE\n debut_coef= 0.1 0.001 fin_coef\n"
                         " permet_affichage_ 2\n"},
      // hyperelastic law whose potential is a user's function nD (inline, Mooney-Rivlin)
      {HYPER_EXTERNE_W, " W_potentiel_fonction_nD: FONCTION_EXPRESSION_LITTERALE_nD\n"
                        "  un_argument= J1 un_argument= J2 un_argument= J3\n"
                        "  fct= 0.145*(J1-3)+0.0167*(J2-3), 100*(1-(1+ln(sqrt(J3)))/sqrt(J3)), 0.145, 0.0167, 0,"
                        " 0, 0, 100*ln(sqrt(J3))/(2*J3*sqrt(J3)), 100*(1-3*ln(sqrt(J3)))/(4*J3*J3*sqrt(J3))\n"
                        "  fin_parametres_fonction_expression_litterale_ sortie_post_ 1\n permet_affichage_ 2\n"},
      // uniaxial-stress wrapper of a 3D law (the upper bounds kept)
      {LOI_CONTRAINTES_PLANES_DOUBLE, "NEWTON_LOCAL avec_parametres_de_reglage_\n nb_iteration_maxi_ 12"
                                      " tolerance_residu_ 1.e-6 maxi_hsurh0_ 50. maxi_bsurb0_ 60. sortie_post_ 1\n"
                                      "fin_parametres_reglage_Algo_Newton_\nISOELAS\n 210000. 0.3\n"
                                      "fin_loi_contrainte_plane_double\n"},
      // a 3D law in plane stress (an inline tolerance function, the inner law thermo-dependent)
      {LOI_CONTRAINTES_PLANES, " NEWTON_LOCAL avec_parametres_de_reglage_\n nb_iteration_maxi_ 12 sortie_post_ 1\n"
                               " tolerance_residu_rel_ =fonction_nD: FONCTION_EXPRESSION_LITTERALE_nD\n"
                               "  fct= 1.e-5\n  fin_parametres_fonction_expression_litterale_\n"
                               " maxi_hsurh0_ 3.5 fin_parametres_reglage_Algo_Newton_\n"
                               " ISOELAS\n thermo_dependant_ COURBEPOLYNOMIALE\n debut_coef= 50. 2. fin_coef 0.2\n"
                               " fin_loi_contrainte_plane\n type_de_deformation DEFORMATION_LOGARITHMIQUE\n"},
      // computed through a UMAT: pipe names, the internal mode, a thermo-dependent member
      {LOI_VIA_UMAT, " nom_de_la_loi= acier categorie= CAT_MECANIQUE dim_loi= 3\n"
                     " nom_pipe_envoi= /tmp/prive/e nom_pipe_reception= /tmp/prive/r\n fin_loi_Umat\n"},
      {LOI_VIA_UMAT_CP, " nom_de_la_loi= beton categorie= CAT_THERMO_MECANIQUE dim_loi= 2\n fin_loi_Umat\n"
                        " permet_affichage_ 3\n"},
      // criterion law: membrane wrinkling over a plane-stress wrapper (its control blocks)
      {LOI_CRITERE, "TYPE_DE_CRITERE_ PLISSEMENT_MEMBRANE\n LOI_CONTRAINTES_PLANES\n"
                    "  NEWTON_LOCAL avec_parametres_de_reglage_\n nb_iteration_maxi_ 12\n"
                    "  fin_parametres_reglage_Algo_Newton_\n  ISOELAS\n  200000. 0.3\n fin_loi_contrainte_plane\n"
                    "fin_loi_interne\n avec_parametres_controle_pour_loi_critere_\n"
                    " choix_calcul_epaisseur_si_relachement_complet_ 2 permet_affichage_ 1\n"
                    " fin_parametres_controle_pour_loi_critere_\nfin_loi_critere\n"},
      // deviatoric hysteresis: inline curves of the temperature, the phase and the equivalent
      // strain, a settings block
      {HYSTERESIS_3D, "np= 1.5 mu= mu_thermo_dependant_ COURBEPOLYNOMIALE\n debut_coef= 1000. -1. fin_coef\n"
                      " Qzero= 200. avec_phaseDeltaSig\n xnp_phase= COURBEPOLYNOMIALE\n debut_coef= 1. 0.1 fin_coef\n"
                      " avec_defEquivalente\n Qzero_defEqui= COURBEPOLYNOMIALE\n debut_coef= 1. fin_coef\n"
                      " avec_parametres_de_reglage_\n type_de_resolution_ 2 nbMaxiAppel_ 3000\n"
                      " tolerance_coincidence_ -0.2 sortie_post_ 1\n fin_parametres_reglage_Hysteresis_\n"},
      // plane-strain wrapper of a 3D law (a thermo-dependent inner law)
      {LOI_DEFORMATIONS_PLANES, " ISOELAS\n thermo_dependant_ COURBEPOLYNOMIALE\n debut_coef= 200000. -100. fin_coef 0.3\n"
                                " fin_loi_deformation_plane\n"},
      // weighted sum of laws (inline curves, the keep-modes, a thermo-dependent internal law)
      {LOI_ADDITIVE_EN_SIGMA, " avec_fonction_de_ponderation_ type_calcul= 2\n"
                              " les_grandeur_ponderation= def_equivalente AuPti_ fin_grandeur_ponderation_\n"
                              " deb_fonct_ponder= COURBEPOLYNOMIALE\n debut_coef= 2. 1. fin_coef\n fin_fonct_ponder_\n"
                              " ISOELAS sigma_seulement_\n 100. 0.3\n"
                              " les_grandeur_ponderation= TEMP AuxNoeuds_ fin_grandeur_ponderation_\n"
                              " deb_fonct_ponder= COURBEPOLYNOMIALE\n debut_coef= 1. fin_coef\n fin_fonct_ponder_\n"
                              " ISOELAS tangent_seulement_\n"
                              " thermo_dependant_ COURBEPOLYNOMIALE\n debut_coef= 200000. -100. fin_coef 0.3\n"
                              " fin_liste_lois_elementaires\n"},
      // Maxwell viscoelastic laws (a viscous trace and the display level, the crystallinity
      // viscosity, an inline temperature curve, the 1D coefficient xn)
      {MAXWELL3D, " E= 1000. nu= 0.25 mu= 400. mu_p= 300. type_derivee 0\nfin_coeff_MAXWELL3D permet_affichage_ 3\n"},
      {MAXWELL2D_C, " E= 1000. nu= 0.25 depend_cristalinite_\n nc= 0.3452 tauStar= 11280 D1= 2.78e14 D2= -15\n"
                    " D3= 1.4e-7 A1= 29.94 At2= 51.6 C1= 2171 volumique_visqueux_\n seule_deviatorique\n"
                    "fin_coeff_MAXWELL2D_C\n"},
      {MAXWELL2D_D, " E= E_thermo_dependant_ COURBEPOLYNOMIALE\n debut_coef= 200000. -100. fin_coef\n"
                    " nu= 0.3 mu= 4. type_derivee 1\nfin_coeff_MAXWELL2D_D\n"},
      {MAXWELL1D, " E= 1000. mu= 400. type_derivee 1 xn= 0.5\nfin_coeff_MAXWELL1D\n"},
      // mixture of two laws: the proportion through an inline curve, a thermo-dependent law
      {LOI_DES_MELANGES_EN_SIGMA, " grandeur_proportion= def_equivalente type_melange= 2 valeur_aux_noeuds= 0"
                                  " somme_pondere_etendue_\n A= 2. avec_fonction_proportion_\n"
                                  " fonction_prop= COURBEPOLYNOMIALE\n debut_coef= 0.25 2. fin_coef\n"
                                  " ISOELAS calcule_si_prop_non_nulle_\n 210000. 0.3\n"
                                  " ISOELAS\n thermo_dependant_ COURBEPOLYNOMIALE\n debut_coef= 50. 2. fin_coef 0.2\n"
                                  " fin_liste_lois_elementaires\n"},
      // 1D hysteresis law (an inline curve, the settings block)
      {HYSTERESIS_1D, " np= np_thermo_dependant_ COURBEPOLYNOMIALE\n debut_coef= 1. 0.01 fin_coef\n"
                      " mu= 1000 Qzero= 200 avec_parametres_de_reglage_\n type_de_resolution_ 2"
                      " nb_dichotomie_maxi_ 7 nbMaxiAppel_ 777 sortie_post_ 1\n"
                      " fin_parametres_reglage_Hysteresis_\n"},
      // spherical hysteresis law (an inline curve, the settings block, the solver limits)
      {HYSTERESIS_BULK, " np= np_thermo_dependant_ COURBEPOLYNOMIALE\n debut_coef= 1. 0.01 fin_coef\n"
                        " mu= 1000.123456789 Qzero= 200. avec_parametres_de_reglage_\n type_de_resolution_ 2"
                        " nb_dichotomie_maxi_ 7 nbMaxiAppel_ 50 sortie_post_ 1\n"
                        " fin_parametres_reglage_Hysteresis_\n permet_affichage_ 2\n"},
      // Prandtl-Reuss elastoplasticity (an inline hardening curve)
      {PRANDTL_REUSS, " E= 210000.123456789 nu= 0.3\n loi_ecrouissage COURBEPOLYNOMIALE\n debut_coef= 800. 8000. fin_coef\n"},
      {PRANDTL_REUSS1D, " E= 210000. nu= 0.3\n loi_ecrouissage COURBEPOLYNOMIALE\n debut_coef= 800. 8000. fin_coef\n"
                        " permet_affichage_ 2\n"},
      {PRANDTL_REUSS2D_D, " E= 210000. nu= 0.25\n loi_ecrouissage COURBEPOLYNOMIALE\n debut_coef= 800. fin_coef\n"
                          " type_de_deformation DEFORMATION_LOGARITHMIQUE\n"},
      // Newtonian and power-law viscous laws (an inline viscosity curve)
      {NEWTON3D, " mu= 2.123456789 xn= 0.5 Deps0= 0.003\nfin_coeff_NEWTON3D\n"},
      {NEWTON2D_D, " mu= mu_thermo_dependant_ COURBEPOLYNOMIALE\n debut_coef= 3. 1. fin_coef\nfin_coeff_NEWTON2D_D\n"
                   " permet_affichage_ 2\n"},
      {NEWTON1D, " mu= 4 xn= 2\nfin_coeff_NEWTON1D\n"},
  };
  ParaGlob para(3);
  for (int i = ISOELAS; i <= RIEN_COMP; ++i)
  {
    const Enum_comp id = static_cast<Enum_comp>(i);
    // The same question as in the factory test, with the same dimension: blocks may be listed for
    // laws that are not available in 3D, and they are then simply not used.
    if (!LesLoisDeComp::Loi_disponible(id, 3))
      continue;
    SCOPED_TRACE(Nom_comp(id));
    // An ASSERT, because blocs.at(id) below would throw for a missing key. A law newly made
    // available in the factory thus fails here until a block is written for it.
    ASSERT_EQ(blocs.count(id), 1u) << "no block for a law the factory creates";
    // One line and one material, so the record holds this law alone. The line uses E_bas without a
    // mesh name, which is valid for a law of any group.
    Donnees d("choix_materiaux\nE_bas mat\nmateriaux\nmat " + Nom_comp(id) + "\n" + blocs.at(id) +
              "masse_volumique\n");
    d.Lit();
    ASSERT_EQ(d.lois.TabLoi().Taille(), 1);
    const std::string record = d.Reprise();
    // The law's keyword follows the material name in the record. The reading needs it there, since
    // it must create the law through the factory before the law can read its own data.
    EXPECT_NE(record.find("\n nom_de_la_reference_de_la_loi mat " + Nom_comp(id) + " "), std::string::npos);
    LesLoisDeComp relue;
    // The second record is compared with the first, not with the input block, whose spacing and
    // number format are free.
    EXPECT_EQ(Relue(d, record, relue), record);
    EXPECT_EQ(relue.PtLoi_abstraite("mat")->Id_comport(), id);
  }
}

// A word a law takes once, given again in the law's block, wherever the law reads it: the
// reading stops with the law, the word, the file and the line of the record holding the second
// one. The same block with the word once reads (the rows of RepriseDeChaqueLoi, and both
// partition words together give the complete law).
TEST(LesLoisDeComp, MotPrisUneFoisDonneDeuxFois)
{
  const std::string ortho3 = " E1= 100000 E2= 50000 E3= 20000 nu12= 0.2 nu13= 0.3 nu23= 0.1 G12= 20000 G13= 10000"
                             " G23= 2000\n nom_repere_associe_ repere1 avec_parametres_de_reglage_\n";
  const std::string ortho2 = " E1= 100000 E2= 50000 E3= 20000 nu12= 0.2 nu13= 0.3 nu23= 0.1 G12= 20000\n"
                             " nom_repere_associe_ repere1 avec_parametres_de_reglage_\n";
  const std::string proj = " TYPE_PROJ_ANISO_ PROJ_ORTHO\n A1= 2 A2= 1 A3= 0.5 B12= 1 B13= 0.25 B23= 1\n"
                           " nom_repere_associe_ repere1\n ISOELAS\n 210000. 0.3\n fin_loi_interne\n"
                           " avec_parametres_de_reglage_\n";
  const std::string mx = " E= 1000. nu= 0.25 mu= 400.";
  const std::string crista = " E= 1000. nu= 0.25 depend_cristalinite_\n nc= 0.3452 tauStar= 11280 D1= 2.78e14 D2= -15\n"
                             " D3= 1.4e-7 A1= 29.94 At2= 51.6 C1= 2171";
  struct Cas
  {
    Enum_comp loi;
    std::string bloc;
    // The repeated word, which the message gives twice: once as the word that is too many and once
    // as the word it comes after.
    const char* mot;
    int ligne;  // of the record holding the second word (the block's first record is line 5)
  };
  const Cas cas[] = {
      // the partition words on the record of E and nu, or of the last data
      {ISOELAS, " 210000. 0.3 seule_spherique seule_spherique\n", "seule_spherique", 5},
      {ISOELAS, " 210000. 0.3 seule_deviatorique seule_spherique seule_deviatorique\n", "seule_deviatorique", 5},
      {ISOELAS2D_C, " 210000. 0.3 seule_spherique seule_spherique\n", "seule_spherique", 5},
      {ISOELAS2D_D, " 210000. 0.3 seule_deviatorique seule_deviatorique\n", "seule_deviatorique", 5},
      {HYPO_ELAS3D, " Kc= 3. mu= 2. seule_spherique seule_spherique\nfin_loi_HYPO_ELAS3D\n", "seule_spherique", 5},
      {HYPO_ELAS3D, " Kc= 3. mu= 2. seule_deviatorique seule_deviatorique fin_loi_HYPO_ELAS3D\n",
       "seule_deviatorique", 5},
      {HYPO_ELAS3D, " Kc= 3. mu= 2. type_derivee 0 type_derivee 1\nfin_loi_HYPO_ELAS3D\n", "type_derivee", 5},
      {HYPO_ELAS2D_C, " Kc= 3. mu= 2. seule_spherique seule_spherique\nfin_loi_HYPO_ELAS2D_C\n", "seule_spherique", 5},
      // the settings blocks of the orthotropic laws, across their records
      {ORTHOELA3D, ortho3 + " seule_spherique\n seule_spherique fin_parametres_reglage_\n", "seule_spherique", 8},
      {ORTHOELA3D, ortho3 + " seule_deviatorique sortie_post_ 1 seule_deviatorique fin_parametres_reglage_\n",
       "seule_deviatorique", 7},
      {ORTHOELA3D, ortho3 + " type_transport_ 1\n type_transport_ 0\n fin_parametres_reglage_\n", "type_transport_", 8},
      {ORTHOELA3D, ortho3 + " sortie_post_ 1 sortie_post_ 0 fin_parametres_reglage_\n", "sortie_post_", 7},
      {ORTHOELA3D, ortho3 + " verification_convexite_ 0 verification_convexite_ 1 fin_parametres_reglage_\n",
       "verification_convexite_", 7},
      {ORTHOELA3D,
       ortho3 + " ratio_inf_module_compressibilite_ 0.1\n ratio_inf_module_compressibilite_ 0.2\n"
                " fin_parametres_reglage_\n",
       "ratio_inf_module_compressibilite_", 8},
      {ORTHOELA3D, ortho3 + " permet_affichage_ 2 permet_affichage_ 3 fin_parametres_reglage_\n", "permet_affichage_",
       7},
      {ORTHOELA2D_C, ortho2 + " seule_spherique seule_spherique fin_parametres_reglage_\n", "seule_spherique", 7},
      // in the settings, then after them
      {ORTHOELA3D, ortho3 + " permet_affichage_ 2 fin_parametres_reglage_\n permet_affichage_ 3\n", "permet_affichage_",
       8},
      {HYPO_ORTHO3D, ortho3 + " permet_affichage_ 2\n fin_parametres_reglage_\n permet_affichage_ 3\n",
       "permet_affichage_", 9},
      {ORTHOELA2D_C, ortho2 + " permet_affichage_ 2 fin_parametres_reglage_\n permet_affichage_ 3\n", "permet_affichage_",
       8},
      {PROJECTION_ANISOTROPE_3D,
       proj + " permet_affichage_ 2\n fin_parametres_reglage_\n permet_affichage_ 3\n fin_loi_projection_anisotrope\n",
       "permet_affichage_", 14},
      {ORTHOELA2D_C, ortho2 + " verification_convexite_ 0\n verification_convexite_ 0 fin_parametres_reglage_\n",
       "verification_convexite_", 8},
      {HYPO_ORTHO3D, ortho3 + " seule_deviatorique seule_deviatorique fin_parametres_reglage_\n", "seule_deviatorique",
       7},
      {HYPO_ORTHO3D, ortho3 + " type_derivee 0\n type_derivee 1 fin_parametres_reglage_\n", "type_derivee", 8},
      {PROJECTION_ANISOTROPE_3D,
       proj + " seule_spherique\n seule_spherique\n fin_parametres_reglage_\n fin_loi_projection_anisotrope\n",
       "seule_spherique", 13},
      {PROJECTION_ANISOTROPE_3D,
       proj + " ratio_inf_module_compressibilite_ 0.1 ratio_inf_module_compressibilite_ 0.1\n"
              " fin_parametres_reglage_\n fin_loi_projection_anisotrope\n",
       "ratio_inf_module_compressibilite_", 12},
      {PROJECTION_ANISOTROPE_3D,
       proj + " type_transport_ 1 sortie_post_ 1 type_transport_ 1\n fin_parametres_reglage_\n"
              " fin_loi_projection_anisotrope\n",
       "type_transport_", 12},
      // Maxwell: on the data record, on the record of type_derivee, on the closing one
      {MAXWELL3D, mx + " seule_deviatorique seule_deviatorique\nfin_coeff_MAXWELL3D\n", "seule_deviatorique", 5},
      {MAXWELL3D, mx + " seule_deviatorique type_derivee 0 seule_deviatorique\nfin_coeff_MAXWELL3D\n",
       "seule_deviatorique", 5},
      {MAXWELL3D, mx + " seule_deviatorique\n type_derivee 0 seule_deviatorique\nfin_coeff_MAXWELL3D\n",
       "seule_deviatorique", 6},
      {MAXWELL3D, mx + " seule_deviatorique\n seule_deviatorique fin_coeff_MAXWELL3D\n", "seule_deviatorique", 6},
      {MAXWELL3D,
       mx + "\n fac_E_cissionD= COURBEPOLYNOMIALE\n debut_coef= 1. fin_coef\n seule_deviatorique\n"
            " seule_deviatorique fin_coeff_MAXWELL3D\n",
       "seule_deviatorique", 9},
      {MAXWELL3D, mx + " type_derivee 0 type_derivee 1\nfin_coeff_MAXWELL3D\n", "type_derivee", 5},
      {MAXWELL3D, mx + " type_derivee 0\n type_derivee 1\nfin_coeff_MAXWELL3D\n", "type_derivee", 6},
      {MAXWELL3D, mx + " type_derivee 0\n type_derivee 1 fin_coeff_MAXWELL3D\n", "type_derivee", 6},
      {MAXWELL3D, mx + "\n seule_deviatorique\n type_derivee 0 type_derivee 1 fin_coeff_MAXWELL3D\n", "type_derivee",
       7},
      {MAXWELL3D, crista + " volumique_visqueux_ volumique_visqueux_\nfin_coeff_MAXWELL3D\n", "volumique_visqueux_",
       7},
      {MAXWELL3D, crista + " crista_aux_noeuds_ type_derivee 0 crista_aux_noeuds_\nfin_coeff_MAXWELL3D\n",
       "crista_aux_noeuds_", 7},
      {MAXWELL2D_C, mx + " seule_deviatorique\n seule_deviatorique\nfin_coeff_MAXWELL2D_C\n", "seule_deviatorique", 6},
      {MAXWELL2D_D, mx + " type_derivee 1\n type_derivee 1\nfin_coeff_MAXWELL2D_D\n", "type_derivee", 6},
      // the common tail
      {ISOELAS, " 210000. 0.3\n type_de_deformation DEFORMATION_STANDART type_de_deformation DEFORMATION_STANDART\n",
       "type_de_deformation", 6},
      {HYPO_ELAS3D, " Kc= 3. mu= 2.\nfin_loi_HYPO_ELAS3D\n permet_affichage_ 2\n permet_affichage_ 3\n",
       "permet_affichage_", 8},
  };
  ParaGlob para(3);
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(Nom_comp(c.loi) + "\n" + c.bloc);
    // The block is closed by its row, newline included, then masse_volumique ends the section. The
    // word given twice is the one irregularity, so the refusal cannot come from a missing end of
    // section.
    Donnees d("choix_materiaux\nE_bas mat\nmateriaux\nmat " + Nom_comp(c.loi) + "\n" + c.bloc + "masse_volumique\n");
    std::string dit;
    // Leve tells whether this type of exception came out, and dit receives what was printed. The
    // message is checked apart from the exception because two pieces of it are looked for, one
    // after the other.
    EXPECT_TRUE(kvtest::Leve<UtilLecture::ErrNouvelleDonnee>(
        [&] { d.lois.LecturelesLoisDeComp(*d.f.lecteur, d.refs, d.courbes, d.fonctions); }, &dit));
    const std::string mot = std::string(" : le mot ") + c.mot + " est de trop apres " + c.mot;
    const std::string place = "fichier calc.info ligne " + std::to_string(c.ligne) + " ";
    // The law's name is part of the search. For a law with an inner one, such as
    // PROJECTION_ANISOTROPE_3D around ISOELAS, this shows which of the two refused the word.
    const size_t ou = dit.find("erreur en lecture de la loi " + Nom_comp(c.loi) + mot);
    EXPECT_NE(ou, std::string::npos) << dit;
    // The checks are EXPECT, so one failing row does not hide the others. The guard avoids a
    // second failure that would say nothing new. The place is searched from ou onwards, so a line
    // number printed before the law's message is not taken for its own.
    if (ou != std::string::npos)
    {
      EXPECT_NE(dit.find(place, ou), std::string::npos) << dit;
    }
  }
}

// The reading accepts two variants of the record: one whose lines have no mesh name, and one
// preceded by buffer lines. Both are combined here, starting from a record that has just been
// written.
TEST(LesLoisDeComp, RepriseSansNomDeMaillageEtTampon)
{
  ParaGlob para(3);
  Donnees d(deux_materiaux);
  d.Lit();
  std::string record = d.Reprise();
  // a record of the form without mesh names, behind the optional buffer lines
  for (const std::string m : {"nom_mail= cube ", "nom_mail= plaque ", "nom_mail= cube "})
    record.erase(record.find(m), m.size());
  // The word buf0_LesLoisDeComp announces the buffer, made here of three lines whose content is
  // free. The title of the record comes right after them.
  const std::string ancien = "buf0_LesLoisDeComp reste de ligne\n ligne 2\n ligne 3\n" + record;
  LesLoisDeComp relue;
  // Compared with the record without its buffer: the three lines are skipped and are not written
  // again, and no mesh name is invented for the lines that lack one.
  EXPECT_EQ(Relue(d, ancien, relue), record);
  EXPECT_EQ(relue.TabRefLoi()(1).Nom_maillage(), nullptr);
  EXPECT_EQ(relue.TabRefLoi()(1).Nom_ref(), "E_tout");
  EXPECT_EQ(relue.TabLoi().Taille(), 2);
}

// Damages a correct record in one place at a time and expects an error exit that names what was
// wrong. Each row must keep the rest of the record intact, so that the message can come from that
// place alone.
TEST(LesLoisDeComp, RepriseEndommagee)
{
  ParaGlob para(3);
  Donnees d(deux_materiaux);
  d.Lit();
  const std::string record = d.Reprise();
  // Works on a copy, so the rows do not add up, and changes the first occurrence. The text to
  // replace must be present: otherwise find gives npos and replace throws out_of_range, which
  // shows that the format of the record has changed.
  auto remplace = [&record](const std::string& de, const std::string& par) {
    std::string r = record;
    r.replace(r.find(de), de.size(), par);
    return r;
  };
  struct Cas
  {
    std::string record;
    const char* message;
  };
  // The count 99999999999 is beyond a 32-bit int, whose limit is 2147483647, and must be refused
  // like the negative one. With 3 laws announced and 2 written, the reader looks for a third
  // loi_numero: and finds something else. For ref: 5 in second place, the message gives [2,2]: the
  // numbers must follow one another, so 2 is the one value accepted there.
  const Cas cas[] = {
      {remplace("nombre_de_ref_de_loi 4", "nombre_de_ref_de_loi -1"), "nombre de references de loi illisible"},
      {remplace("nombre_de_ref_de_loi 4", "nombre_de_ref_de_loi 99999999999"), "nombre de references de loi"},
      {remplace("nombre_de_loi 2", "nombre_de_loi 3"), "on attendait loi_numero: et on a lu: "},
      {remplace("nombre_de_loi 2", "nombre_de_loi x"), "nombre de lois illisible"},
      {remplace("ref: 2", "ref: 5"), "numero de reference de loi illisible ou hors de [2,2]"},
      {remplace("nom_de_loi glisse", "nom_loi glisse"), "on attendait nom_de_loi et on a lu: nom_loi"},
      {remplace("reference_de_la_loi glisse", "reference_de_la_loi acier"), "le materiau acier est defini deux fois"},
      {remplace("****lesLoisDeComp_:", "****lesLois:"), "on attendait ****lesLoisDeComp_:"},
      {remplace("acier ISOELAS", "acier VISCOELA"), " LesLoisDeComp::Def_loi(string & nom) "},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.message);
    // A new registry for each row: the reading may have stored some lines or laws before it stops,
    // and the next row must start from an empty one.
    LesLoisDeComp relue;
    std::istringstream ent(c.record);
    KV_EXPECT_STOP(relue.Lecture_base_info(ent, 1, d.refs, d.courbes, d.fonctions), c.message);
  }
  LesLoisDeComp relue;
  std::istringstream ent(record);
  // The record is correct here and the case number alone is wrong. Of the values tried in these
  // tests, 1 and 2 are accepted; 3 on reading and 0 on writing end in an error exit that prints
  // the value.
  KV_EXPECT_STOP(relue.Lecture_base_info(ent, 3, d.refs, d.courbes, d.fonctions),
                 "\nErreur : valeur incorrecte du type de sauvegarde !\n"
                 "LesLoisDeComp::Lecture_base_info(istream& ent,const int cas) cas= 3");
  std::ostringstream sort;
  KV_EXPECT_STOP(d.lois.Ecriture_base_info(sort, 0),
                 "LesLoisDeComp::Ecriture_base_info(ostream& sort,int cas) cas= 0");
}

// ------------------------------------------------------------------------ lines and records

TEST(LesLoisDeComp_RefLoi, NomDeMaillageEtFormes)
{
  LesLoisDeComp::RefLoi a("E_tout", "acier");
  EXPECT_EQ(a.Nom_maillage(), nullptr);
  a.Change_nom_maillage("cube");
  LesLoisDeComp::RefLoi b = a;  // the copy has its own name
  a.Change_nom_maillage("plaque");
  EXPECT_EQ(*b.Nom_maillage(), "cube");
  b = LesLoisDeComp::RefLoi("E_bas", "fonte");  // assigned from a line without one: lost
  EXPECT_EQ(b.Nom_maillage(), nullptr);
  // A line without a mesh is expressed by the null pointer, so an empty name is refused: it would
  // be a second way to say the same thing, and the record would hold nom_mail= with nothing after
  // it.
  KV_EXPECT_STOP(a.Change_nom_maillage(""),
                 "\nErreur : reference de nom de maillage non valide  car de longueur nulle !  nom_mail= \n"
                 "LesLoisDeComp::RefLoi::Change_nom_maillage(....) \n");

  std::ostringstream sort;
  // The stream form has the class name as a tag, then the names. The mesh given to a is not
  // written, so this form is not a substitute for the restart record. A Loi without a law behind
  // it can be written too.
  sort << a << LesLoisDeComp::Loi("acier", nullptr);
  EXPECT_EQ(sort.str(), "LesLoisDeComp::RefLoi E_tout acier\nLesLoisDeComp::Loi acier\n");
  std::istringstream ent(sort.str());
  LesLoisDeComp::RefLoi r;
  LesLoisDeComp::Loi l;
  ent >> r >> l;
  EXPECT_EQ(r, LesLoisDeComp::RefLoi("E_tout", "acier"));
  EXPECT_EQ(l.Nom_materiau(), "acier");
  // The stream form carries the material's name and not its law, so what is read back has no law
  // attached.
  EXPECT_EQ(l.PtLoi(), nullptr);
  // The text starts with the tag of the other class. The tag is checked before the names are
  // taken, so a record read in the wrong order stops at once.
  std::istringstream faux("LesLoisDeComp::Loi acier");
  KV_EXPECT_STOP(faux >> r, "LesLoisDeComp::RefLoi");
}

// ------------------------------------------------------------------------ builder

TEST(LesLoisDeComp, ConstructionInteractiveRelue)
{
  ParaGlob para(3);
  // The number to type for the friction law in the builder's menu. It is looked up because it
  // changes as soon as a law is added before it; 0 means not found.
  int num_coulomb = 0;
  int k = 0;
  // The menu numbers follow the order of this list, counted from 1, hence the increment before the
  // comparison.
  for (const auto& l : LesLoisDeComp::List_de_loi())
  {
    ++k;
    if (l->Id_comport() == LOI_COULOMB)
      num_coulomb = k;
  }
  ASSERT_GT(num_coulomb, 0);
  std::string texte, console;
  {
    // Declared before the reader and the registry, so it is destroyed after them: the directory is
    // still there while the reader exists. The texts needed later are declared outside this block
    // for the same reason.
    RepertoireTemporaire rep;
    std::unique_ptr<UtilLecture> lec = LecteurArguments({"KVpp", "-n", "modele"});
    kvtest::CaptureCout([&] { lec->OuvrirFichier(); });
    LesReferences refs;
    LesLoisDeComp lois;
    {
      // two lines of one material given twice, refusals, the help entries, then the law
      // (out of range first) and the law's own question
      kvtest::CinScript cin("o\n1\nE_tout\nacier\n1\nE_bas\nacier\n1\nE_tout\nacier\n1\nA_x\n7\n?\n3\nf\n" "999\n" +
                            std::to_string(num_coulomb) + "\no\n");
      // The script gives E_tout, E_bas and E_tout again, all with acier. A_x is refused for its
      // first letter, 7 because the entries go from 0 to 3, and 999 because it is no law number.
      // After each refusal the builder goes on with the next answer, so the script must stay in
      // step with the questions.
      console = kvtest::CaptureCout([&] { lois.Info_commande_lesLoisDeComp(*lec, refs); });
    }
    // The file is closed before it is read back, so that all the builder wrote has reached it.
    lec->fermeture_pointInfo();
    texte = RepertoireTemporaire::Lire("modele.info");
    // Three lines were given but two are kept: the second E_tout acier repeats the first and is
    // dropped.
    EXPECT_EQ(lois.TabRefLoi().Taille(), 2);
  }
  EXPECT_NE(console.find("\n Erreur on attendait un identificateur avec une premiere lettre = E !!, "),
            std::string::npos);
  EXPECT_NE(console.find("\n Erreur on attendait un entier entre 0 et 3 !!, "), std::string::npos);
  EXPECT_NE(console.find("\n la definition des lois de comportement s'effectue en deux etapes: "), std::string::npos);
  // entry 3 lists the quantities a law's functions can ask for at a point
  const size_t scal = console.find("\n grandeurs scalaires disponibles :");
  const size_t tens = console.find("\n grandeurs tensorielles ou evoluees disponibles :");
  const size_t quel = console.find("\n grandeurs quelconques disponibles :");
  // The three headings must be present and in this order. As npos is the largest value, a missing
  // scalar or tensor heading already breaks one of the two comparisons; the last heading needs its
  // own test.
  EXPECT_TRUE(scal != std::string::npos && scal < tens && tens < quel && quel != std::string::npos) << console;
  EXPECT_NE(console.find("\n Erreur on attendait un entier entre 0 et "), std::string::npos);
  EXPECT_NE(texte.find("\nE_tout acier \nE_bas acier "), std::string::npos) << texte;
  EXPECT_NE(texte.find("\n  acier         LOI_COULOMB"), std::string::npos) << texte;
  EXPECT_NE(texte.find("\n#--------------------------------------- fin def des lois de comportement"),
            std::string::npos);
  // what was written reads back
  Donnees d(texte + "masse_volumique\n");
  // The builder worked with an empty set of references, so it does not check that the names exist.
  // The reading does, which is why the script uses E_tout and E_bas, both known to Donnees.
  d.Lit();
  ASSERT_EQ(d.lois.TabRefLoi().Taille(), 2);
  EXPECT_EQ(d.lois.TabRefLoi()(2).Nom_ref(), "E_bas");
  ASSERT_EQ(d.lois.TabLoi().Taille(), 1);
  EXPECT_EQ(d.lois.TabLoi()(1).PtLoi()->Id_comport(), LOI_COULOMB);
}

// Covers an input that ends early: the builder must finish by itself, keep the line already given
// and write a file without a law.
TEST(LesLoisDeComp, ConstructionInteractiveSansEntree)
{
  // at the end of input every question takes its default: no line, no law
  ParaGlob para(2);
  RepertoireTemporaire rep;
  std::unique_ptr<UtilLecture> lec = LecteurArguments({"KVpp", "-n", "modele"});
  kvtest::CaptureCout([&] { lec->OuvrirFichier(); });
  LesReferences refs;
  LesLoisDeComp lois;
  std::string console;
  {
    // The answers stop after one complete line. The first one, n, leads to a question on the mesh,
    // answered by cube; in the other script the first answer is o and no mesh is given.
    kvtest::CinScript cin("n\n1\ncube\nE_tout\nacier\n");
    console = kvtest::CaptureCout([&] { lois.Info_commande_lesLoisDeComp(*lec, refs); });
  }
  // in 2D the laws of dimension 3 are not offered, those of any dimension are
  EXPECT_NE(console.find(") LOI_RIEN2D_C "), std::string::npos) << console;
  EXPECT_NE(console.find(") LOI_COULOMB "), std::string::npos);
  EXPECT_EQ(console.find("LOI_RIEN3D"), std::string::npos);
  // The bracket and the spaces delimit the whole name. Without the space at the end, ISOELAS2D_C,
  // which is offered in 2D, would match too.
  EXPECT_EQ(console.find(") ISOELAS "), std::string::npos);
  EXPECT_NE(console.find(") ISOELAS2D_C "), std::string::npos);
  lec->fermeture_pointInfo();
  const std::string texte = RepertoireTemporaire::Lire("modele.info");
  ASSERT_EQ(lois.TabRefLoi().Taille(), 1);
  ASSERT_NE(lois.TabRefLoi()(1).Nom_maillage(), nullptr);
  EXPECT_EQ(*lois.TabRefLoi()(1).Nom_maillage(), "cube");
  EXPECT_NE(texte.find("\nnom_mail= cube E_tout acier "), std::string::npos) << texte;
  // The menu showed LOI_COULOMB on the console, but no law was chosen, so the name must not appear
  // in the file.
  EXPECT_EQ(texte.find("LOI_COULOMB"), std::string::npos);
}

// ------------------------------------------------------------------------ CPU summary

TEST(LesLoisDeComp, SortieTempsCpu)
{
  ParaGlob para(3);
  Donnees d(deux_materiaux);
  d.Lit();
  // The summary has one line per law under its keyword, not under the material name: acier appears
  // as ISOELAS and glisse as LOI_COULOMB.
  d.lois.Sortie_temps_cpu(*d.f.lecteur);
  // Closes the file so that its text is complete before the comparison, which covers the whole
  // content and not a fragment.
  d.f.lecteur->Fermeture_fichier_temps_cpu();
  // no time spent yet: the total is the smallest positive value, every share 0
  EXPECT_EQ(RepertoireTemporaire::Lire("calc_temps.cpu"),
            "\n \n ---------------  partie specifique aux lois de comportement ---------"
            "\n ---> tps_total_loi (  0.00 )   "
            "\n tps_loi: ISOELAS (  0.00 % )   0"
            "\n tps_loi: LOI_COULOMB (  0.00 % )   0\n");
}
