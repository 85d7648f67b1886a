// SFE shells before a calculation: node numbers of the patch, law, thickness and
// stabilisation data, edge conditions, completeness, point counts and boundary elements.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FichierCourbes.h"
#include "KvTestSupport.h"
#include "RepertoireTemporaire.h"
#include "SfePatchEssai.h"
#include "boundary/ElFrontiere.h"
#include "kinematics/DeformationSfe1.h"

using namespace sfepatch;

namespace {

// A plane-stress Hooke law that declares another dimension.
class LoiDim : public Loi_iso_elas2D_C
{
 public:
  explicit LoiDim(int dim) : Loi_iso_elas2D_C(E_essai, nu_essai) { dimension = dim; }
};

// Six mesh nodes without degrees of freedom.
struct NoeudsMaillage
{
  std::vector<std::unique_ptr<Noeud>> noeuds;
  Tableau<Noeud*> tab{6};
  NoeudsMaillage()
  {
    const std::vector<Coordonnee> X = Positions();
    for (int r = 1; r <= 6; r++) {
      noeuds.push_back(std::make_unique<Noeud>(r, X[r - 1], 1));
      tab(r) = noeuds.back().get();
    }
  }
};

}  // namespace

// The six node numbers of one element may run over two records, the first ending after
// the third number, or after blanks: one element, nodes in the given order, the own
// triangle's nodes in the facet table, the positions added to every patch node.
TEST(SfeDonnees, NoeudsLusSurDeuxEnregistrements)
{
  sfepatch::Prototypes();
  for (const char* texte : {"6 5 4\n3 2 1\n", "6 5 4   \n 3 2 1\n", "6\n5 4 3 2 1\n"}) {
    SCOPED_TRACE(texte);
    NoeudsMaillage m;
    FichierCourbes f(texte);
    TriaSfe1 el(1, 7);
    el.LectureDonneesParticulieres(f.lecteur.get(), &m.tab);
    ASSERT_EQ(el.Tab_noeud().Taille(), 6);
    for (int i = 1; i <= 6; i++) EXPECT_EQ(el.Tab_noeud()(i)->Num_noeud(), 7 - i);
    ASSERT_EQ(el.Tab_noeud_facette().Taille(), 3);
    for (int i = 1; i <= 3; i++) EXPECT_EQ(el.Tab_noeud_facette()(i), el.Tab_noeud()(i));
    for (int r = 1; r <= 6; r++)
      for (Enum_ddl x : {X1, X2, X3}) EXPECT_TRUE(m.tab(r)->Existe_ici(x)) << r;
  }
}

TEST(SfeDonnees, NoeudIllisibleArrete)
{
  sfepatch::Prototypes();
  NoeudsMaillage m;
  FichierCourbes f("1 2 x 4 5 6\n");
  TriaSfe1 el(1, 7);
  KV_EXPECT_EXCEPTION(el.LectureDonneesParticulieres(f.lecteur.get(), &m.tab), UtilLecture::ErrNouvelleDonnee,
                      "le mot \"x\" lu a la place du numero de noeud 3 n'est pas un numero de noeud");
}

// A shell with an element thickness takes a law of dimension 2 or 4, a shell with a nodal
// thickness one of dimension 3 or 4.
TEST(SfeDonnees, DimensionDeLaLoi)
{
  sfepatch::Patch<TriaSfe1> p(Positions(), 0.1, 1, false);
  LoiDim deux(2), trois(3), quatre(4);
  KV_EXPECT_STOP(p.el->DefLoi(&trois), "\n Erreur, la loi de comportement a utiliser avec des SfeMembTs 2D "
                                       " doit etre de type 2D, \n ici elle est de type = 3D !!! ");
  p.el->DefLoi(&quatre);
  EXPECT_EQ(p.el->LoiDeComportement(), &quatre);
  p.el->DefLoi(&deux);
  EXPECT_EQ(p.el->LoiDeComportement(), &deux);
  sfepatch::Patch<TriaSfe3_3D> q(Positions(), 0.1, 2, false);
  KV_EXPECT_STOP(q.el->DefLoi(&deux), "\n Erreur, la loi de comportement a utiliser avec des SfeMembTs 3D "
                                      " doit etre de type 3D, \n ici elle est de type = 2D !!! ");
  q.el->DefLoi(&quatre);
  EXPECT_EQ(q.el->LoiDeComportement(), &quatre);
  q.el->DefLoi(&q.loi3);
  EXPECT_EQ(q.el->LoiDeComportement(), &q.loi3);
}

// "epaisseurs" sets the three times; an element never given a thickness is incomplete,
// and its nodes are still checked.
TEST(SfeDonnees, EpaisseurEtCompletude)
{
  sfepatch::Prototypes();
  NoeudsMaillage m;
  FichierCourbes f("1 2 3 4 5 6\n");
  TriaSfe1 el(1, 3);
  el.LectureDonneesParticulieres(f.lecteur.get(), &m.tab);
  Loi_iso_elas2D_C loi(E_essai, nu_essai);
  el.DefLoi(&loi);
  BlocGen rho = Bloc("masse_volumique", 2.);
  el.Complete(rho, nullptr);
  std::string sortie = kvtest::CaptureCout([&] { EXPECT_EQ(el.TestComplet(), 0); });
  EXPECT_NE(sortie.find("\n l'epaisseur de l'element Sfe n'est pas defini  \n"), std::string::npos) << sortie;
  EXPECT_EQ(sortie.find("ddls Xi"), std::string::npos) << sortie;
  BlocGen b = Bloc("epaisseurs", 0.002);
  EXPECT_EQ(el.Complete(b, nullptr), &el);
  const Epai& e = *el.Donnees_specif().epais;
  EXPECT_EQ(e.epaisseur0, 0.002);
  EXPECT_EQ(e.epaisseur_t, 0.002);
  EXPECT_EQ(e.epaisseur_tdt, 0.002);
  // the strain computer computes with the same thickness
  EXPECT_EQ(el.DefSfe().Epaisseur()->epaisseur_t, 0.002);
  sortie = kvtest::CaptureCout([&] { EXPECT_EQ(el.TestComplet(), 1); });
  EXPECT_EQ(sortie.find("epaisseur"), std::string::npos) << sortie;
}

TEST(SfeDonnees, EpaisseurRefusee)
{
  // nodal thickness: no element thickness
  sfepatch::Patch<TriaSfe3_3D> q(Positions());
  BlocGen b = Bloc("epaisseurs", 0.002);
  KV_EXPECT_STOP(q.el->Complete(b, nullptr), "\n erreur: l'element SFE utilise une epaisseur definie aux noeuds "
                                             " et non a l'element !!!!! ");
  // a thickness named by a function that the store does not hold
  sfepatch::Patch<TriaSfe1> p(Positions());
  BlocGen fct(2, 1);
  fct.Change_nom(1, "epaisseurs");
  fct.Change_nom(2, "f_epaisseur");
  fct.Change_val(1, 0.);
  KV_EXPECT_STOP(p.el->Complete(fct, nullptr),
                 "l'epaisseur via la fonction nD f_epaisseur, a priori cette fonction n'est pas disponible!! ");
  EXPECT_EQ(p.el->Donnees_specif().epais->epaisseur0, 0.1);
}

// Every patch node carries the positions (and EPAIS with a nodal thickness).
TEST(SfeDonnees, NoeudsIncomplets)
{
  {
    sfepatch::Patch<TriaSfe1> p(Positions());
    std::string sortie = kvtest::CaptureCout([&] { EXPECT_EQ(p.el->TestComplet(), 1); });
    // an outer node without X3
    Noeud* ext = p.tab(5);
    Noeud sans_x3(ext->Num_noeud(), Coordonnee(-1., 0.5, 0.), 1);
    Tableau<Ddl> xy(2);
    xy(1) = Ddl(X1, -1., LIBRE);
    xy(2) = Ddl(X2, 0.5, LIBRE);
    sans_x3.PlusTabDdl(xy);
    p.el->Tab_noeud()(5) = &sans_x3;
    sortie = kvtest::CaptureCout([&] { EXPECT_EQ(p.el->TestComplet(), 0); });
    EXPECT_NE(sortie.find("\n les ddls Xi  des noeuds de la facette ne sont pas defini  \n"), std::string::npos)
        << sortie;
    p.el->Tab_noeud()(5) = ext;
  }
  {
    // nodal thickness: the own nodes carry EPAIS (the outer ones need not)
    sfepatch::Patch<TriaSfe3_3D> q(Positions());
    EXPECT_EQ(kvtest::CaptureCout([&] { EXPECT_EQ(q.el->TestComplet(), 1); }).find("ddls Xi"), std::string::npos);
    Noeud* propre = q.tab(2);
    Tableau<Ddl> xyz(3);
    for (int i = 1; i <= 3; i++) xyz(i) = Ddl(Enum_ddl(X1 + i - 1), propre->Coord0()(i), LIBRE);
    Noeud sans_epais(propre->Num_noeud(), propre->Coord0(), xyz, 1);
    q.el->Tab_noeud()(2) = &sans_epais;
    const std::string sortie = kvtest::CaptureCout([&] { EXPECT_EQ(q.el->TestComplet(), 0); });
    EXPECT_NE(sortie.find("ddls Xi"), std::string::npos) << sortie;
    q.el->Tab_noeud()(2) = propre;
  }
  {
    sfepatch::Prototypes();
    TriaSfe1 el(1, 9);
    const std::string sortie = kvtest::CaptureCout([&] { EXPECT_EQ(el.TestComplet(), 0); });
    EXPECT_NE(sortie.find("\n les noeuds de l'element Sfe ne sont pas defini  \n"), std::string::npos) << sortie;
  }
}

// A condition given to one element leaves the kind's shared tables, and the other elements
// of the kind, without condition.
TEST(SfeDonnees, ConditionSurUneArete)
{
  sfepatch::Patch<TriaSfe3> a(Positions(), 0.1, 1), b(Positions(), 0.1, 2);
  ASSERT_TRUE(a.el->CondLim_partagees());
  a.el->DefCondLim(TANGENTE_CL, Coordonnee3(0., 0., 1.), 2);
  EXPECT_FALSE(a.el->CondLim_partagees());
  EXPECT_EQ(a.el->TabTypeCL()(1), RIEN_TYPE_CL);
  EXPECT_EQ(a.el->TabTypeCL()(2), TANGENTE_CL);
  EXPECT_EQ(a.el->TabTypeCL()(3), RIEN_TYPE_CL);
  EXPECT_EQ(a.el->Vplan()(2)(3), 1.);
  EXPECT_TRUE(b.el->CondLim_partagees());
  const SfeMembT::DonnComSfe& d = b.el->DoCo();
  for (int k = 1; k <= 3; k++) {
    EXPECT_EQ(b.el->TabTypeCL()(k), RIEN_TYPE_CL);
    EXPECT_EQ(d.tabTypeCL_defaut(k), RIEN_TYPE_CL);
    EXPECT_EQ(d.vplan_defaut(k).Norme(), 0.);
  }
  // lifted: no edge carries a condition, the element keeps its own tables
  a.el->DefCondLim(RIEN_TYPE_CL, Coordonnee3(), 2);
  EXPECT_FALSE(a.el->CondLim_partagees());
  for (int k = 1; k <= 3; k++) EXPECT_EQ(a.el->TabTypeCL()(k), RIEN_TYPE_CL);
  // a copy takes its own copy of the tables
  a.el->DefCondLim(TANGENTE_CL, Coordonnee3(1., 0., 0.), 3);
  std::unique_ptr<Element> c(a.el->Nevez_copie());
  const SfeMembT& sc = static_cast<const SfeMembT&>(*c);
  EXPECT_NE(&sc.TabTypeCL(), &a.el->TabTypeCL());
  EXPECT_EQ(sc.TabTypeCL()(3), TANGENTE_CL);
  c.reset();
  EXPECT_EQ(a.el->TabTypeCL()(3), TANGENTE_CL);
}

// SFE1 and SFE2 fit their curvature without the edge conditions: a tangent is refused,
// in either form, naming the kind; lifting a condition is accepted.
TEST(SfeDonnees, TangenteRefuseeSansCourbureAdaptee)
{
  auto verifie = [](auto& p, const char* interpolation) {
    SCOPED_TRACE(interpolation);
    const std::string message = std::string(" de l'element ") + std::to_string(p.el->Num_elt()) +
                                " du maillage 1 ne peut pas etre prise en compte par un element TRIANGLE " +
                                interpolation;
    KV_EXPECT_STOP(p.el->DefCondLim(TANGENTE_CL, Coordonnee3(0., 0., 1.), 2),
                   "\n *** erreur: une condition TANGENTE_CL sur l'arete 2" + message);
    Tableau<EnuTypeCL> trois(3, TANGENTE_CL);
    Tableau<Coordonnee3> v(3, Coordonnee3(0., 0., 1.));
    KV_EXPECT_STOP(p.el->DefCondLim(trois, v), "une condition TANGENTE_CL sur l'arete 1" + message);
    EXPECT_TRUE(p.el->CondLim_partagees());
    p.el->DefCondLim(RIEN_TYPE_CL, Coordonnee3(), 2);
    for (int k = 1; k <= 3; k++) EXPECT_EQ(p.el->TabTypeCL()(k), RIEN_TYPE_CL);
  };
  sfepatch::Patch<TriaSfe1> a(Positions());
  verifie(a, "SFE1");
  sfepatch::Patch<TriaSfe2> b(Positions());
  verifie(b, "SFE2");
}

TEST(SfeDonnees, AreteHorsTriangleRefusee)
{
  sfepatch::Patch<TriaSfe1> a(Positions());
  for (int n : {0, 4})
    KV_EXPECT_STOP(a.el->DefCondLim(TANGENTE_CL, Coordonnee3(0., 0., 1.), n), "n'existe pas");
  EXPECT_TRUE(a.el->CondLim_partagees());
}

// The table form: three tangents, or none; the strain computer always receives three
// entries (one per edge).
TEST(SfeDonnees, ConditionsDeToutesLesAretes)
{
  sfepatch::Patch<TriaSfe3> a(Positions());
  Tableau<EnuTypeCL> vide;
  Tableau<Coordonnee3> vplan_vide;
  a.el->DefCondLim(vide, vplan_vide);
  EXPECT_FALSE(a.el->CondLim_partagees());
  ASSERT_EQ(a.el->TabTypeCL().Taille(), 3);
  for (int k = 1; k <= 3; k++) EXPECT_EQ(a.el->TabTypeCL()(k), RIEN_TYPE_CL);
  Tableau<EnuTypeCL> trois(3, TANGENTE_CL);
  Tableau<Coordonnee3> v(3);
  for (int k = 1; k <= 3; k++) v(k) = Coordonnee3(0., 0., double(k));
  a.el->DefCondLim(trois, v);
  for (int k = 1; k <= 3; k++) {
    EXPECT_EQ(a.el->TabTypeCL()(k), TANGENTE_CL);
    EXPECT_EQ(a.el->Vplan()(k)(3), double(k));
  }
  Tableau<EnuTypeCL> mixte(3, TANGENTE_CL);
  mixte(2) = RIEN_TYPE_CL;
  KV_EXPECT_STOP(a.el->DefCondLim(mixte, v), " elle sont de type RIEN_TYPE_CL");
  Tableau<EnuTypeCL> deux(2, TANGENTE_CL);
  KV_EXPECT_STOP(a.el->DefCondLim(deux, v), " le tableau doit etre de taille nulle ou =3 et ici la taille = 2");
  Tableau<Coordonnee3> v2(2);
  KV_EXPECT_STOP(a.el->DefCondLim(trois, v2), "la taille du tableau vplan doit etre =3 et ici la taille = 2");
}

TEST(SfeDonnees, NombreDePointsParGrandeur)
{
  sfepatch::Patch<TriaSfe1> p(Positions());
  EXPECT_EQ(p.el->NbPtInteg(EPS22), 2);
  EXPECT_EQ(p.el->NbPtInteg(X2), 2);
  EXPECT_EQ(p.el->NbPtInteg(SIG12), 2);
  EXPECT_EQ(p.el->NbPtInteg(DEPS11), 2);
  EXPECT_EQ(p.el->NbPtInteg(ERREUR), 6);
  KV_EXPECT_STOP(p.el->NbPtInteg(TEMP), "\n cas non prévu ou non encore implanté: ddl= TEMP");
  sfepatch::Patch<TriaSfe3_3D> q(Positions());
  EXPECT_EQ(q.el->NbPtInteg(SIG11), 15);
}

// In 3D: three edges and the face, on the own triangle; a second call builds nothing new.
TEST(SfeDonnees, Frontieres)
{
  sfepatch::Patch<TriaSfe1> p(Positions());
  const Tableau<ElFrontiere*> f = p.el->Frontiere(false);
  int lignes = 0, faces = 0;
  for (int i = 1; i <= f.Taille(); i++) {
    if (f(i) == nullptr) continue;
    const Tableau<Noeud*>& n = f(i)->TabNoeud_const();
    if (n.Taille() == 3)
      faces++;
    else if (n.Taille() == 2)
      lignes++;
    for (int k = 1; k <= n.Taille(); k++) EXPECT_LE(n(k)->Num_noeud(), 3);
  }
  EXPECT_EQ(lignes, 3);
  EXPECT_EQ(faces, 1);
  const Tableau<ElFrontiere*>& g = p.el->Frontiere(false);
  ASSERT_EQ(g.Taille(), f.Taille());
  for (int i = 1; i <= f.Taille(); i++) EXPECT_EQ(g(i), f(i));
}

// The stabilisation storage is the kind's, made once; its force acts on the own nodes only.
TEST(SfeDonnees, StabilisationPartageeParLeGenre)
{
  sfepatch::Patch<TriaSfe1> a(Positions(), 0.1, 1), b(Positions(), 0.1, 2);
  BlocGen s(4, 0);
  s.Change_nom(1, "stabilisation_transvers_membrane_biel_");
  s.Change_nom(2, "STABMEMBRANE_BIEL_PREMIER_ITER");
  s.Change_nom(3, "une_valeur_numerique_");
  s.Change_nom(4, "0.1");
  EXPECT_EQ(a.el->Complete(s, nullptr), a.el.get());
  EXPECT_NE(a.el->Pt_StabMembBiel(), nullptr);
  const SfeMembT::DonnComSfe& d = a.el->DoCo();
  ASSERT_NE(d.matStab, nullptr);
  ASSERT_NE(d.vecStab, nullptr);
  ASSERT_NE(d.noeudsStab, nullptr);
  const Mat_pleine* m = d.matStab;
  EXPECT_EQ(m->Nb_ligne(), 18);
  EXPECT_EQ(d.vecStab->Taille(), 18);
  ASSERT_EQ(d.noeudsStab->Taille(), 6);
  for (int i = 1; i <= 6; i++) EXPECT_EQ((*d.noeudsStab)(i), i <= 3 ? 1. : 0.) << i;
  EXPECT_EQ(b.el->Complete(s, nullptr), b.el.get());
  EXPECT_EQ(d.matStab, m);
}

TEST(SfeDonnees, PasDHourglass)
{
  sfepatch::Patch<TriaSfe1> p(Positions());
  BlocGen h = Bloc("STABHOURGLASS_PAR_COMPORTEMENT", 0.01);
  EXPECT_EQ(p.el->Complet_Hourglass(&p.loi2, h), p.el.get());
  EXPECT_EQ(p.el->Type_stabHourglass(), STABHOURGLASS_NON_DEFINIE);
}

// The example record of the command-file builder: the element on mesh nodes 1 to 6, its
// own triangle on the first three.
TEST(SfeDonnees, ExempleDuConstructeurDeCommandes)
{
  sfepatch::Prototypes();
  NoeudsMaillage m;
  RepertoireTemporaire rep;
  std::unique_ptr<UtilLecture> lecteur = LecteurArguments({"KVpp", "-n", "modele"});
  kvtest::CaptureCout([&] { lecteur->OuvrirFichier(); });
  ASSERT_NE(lecteur->Commande_pointInfo(), nullptr);
  const std::size_t debut = static_cast<std::size_t>(lecteur->Commande_pointInfo()->tellp());
  TriaSfe1 el(1, 5);
  std::string mot = "commande";
  el.Info_com_Element(lecteur.get(), mot, &m.tab);
  ASSERT_EQ(el.Tab_noeud_facette().Taille(), 3);
  for (int i = 1; i <= 3; i++) EXPECT_EQ(el.Tab_noeud_facette()(i), m.tab(i));
  lecteur->fermeture_pointInfo();
  EXPECT_EQ(RepertoireTemporaire::Lire("modele.info").substr(debut),
            "\n      5   TRIANGLE   SFE1       1      2      3      4      5 \n     6 ");
}
