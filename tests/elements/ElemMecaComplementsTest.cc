// Element complements common to the mechanical kinds: one block per keyword, the tables of
// the volume integrals a block creates or updates, the anisotropy block handed to the law
// record of each point, the transverse stabilisation record with its options, and the
// refusals (geometry, kind, unreadable option values, functions, short blocks).

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ElemMecaEssai.h"
#include "FichierCourbes.h"
#include "KvTestSupport.h"
#include "blocks/Bloc.h"
#include "elements/ElemMeca_StabMembBiel.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "enums/TypeQuelconque_enum_etendu.h"
#include "quantities/Grandeur_scalaire.h"
#include "quantities/TypeQuelconque.h"

namespace {

// A point record that notes what the anisotropy block brought it.
struct RecordRepere : Loi_comp_abstraite::SaveResul
{
  int appels = 0;
  std::string mot;
  int nb_coor = -1, dim_coor = -1;
  const Loi_comp_abstraite* loi = nullptr;
  SaveResul* Nevez_SaveResul() const override { return new RecordRepere(*this); }
  SaveResul& operator=(const SaveResul&) override { return *this; }
  void Lecture_base_info(std::istream&, int) override {}
  void Ecriture_base_info(std::ostream&, int) override {}
  void Affiche() const override {}
  void ChBase_des_grandeurs(const Mat_pleine&, const Mat_pleine&) override {}
  void Complete_SaveResul(const BlocGen& bloc, const Tableau<Coordonnee>& tab, const Loi_comp_abstraite* l) override
  {
    ++appels;
    mot = bloc.Nom(1);
    nb_coor = tab.Taille();
    dim_coor = tab(1).Dimension();
    for (int i = 1; i <= tab.Taille(); ++i)
      for (int k = 1; k <= tab(i).Dimension(); ++k) EXPECT_EQ(tab(i)(k), 0.);
    loi = l;
  }
};

class LoiRepere : public elemtest::LoiElasEssai
{
 public:
  SaveResul* New_et_Initialise() override { return new RecordRepere; }
};

// The test element, with access to its records and its generic geometry.
class ElemComplete : public elemtest::HexaEssai
{
 public:
  ElemComplete(const Tableau<Noeud*>& tab, Loi_comp_abstraite* loi) : HexaEssai(tab, loi) {}
  RecordRepere* Record(int i) { return static_cast<RecordRepere*>(tab_save_loi(i)); }
  void Supprime_record(int i)
  {
    delete tab_save_loi(i);
    tab_save_loi(i) = nullptr;
  }
  void Change_geometrie(Enum_geom g) { id_geom = g; }
};

BlocGen Bloc(const std::vector<std::string>& noms, const std::vector<double>& vals)
{
  BlocGen b(static_cast<int>(noms.size()), static_cast<int>(vals.size()));
  for (size_t i = 0; i < noms.size(); ++i) b.Change_nom(static_cast<int>(i) + 1, noms[i]);
  for (size_t i = 0; i < vals.size(); ++i) b.Change_val(static_cast<int>(i) + 1, vals[i]);
  return b;
}

class ComplementsElemMeca : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    if (ParaGlob::param == nullptr) para = std::make_unique<ParaGlob>(3);
    GeomHexalin ref(8);
    noeuds = std::make_unique<mettest::Noeuds>(mettest::Positions(ref, mettest::Distordu),
                                               mettest::Positions(ref, mettest::Distordu),
                                               mettest::Positions(ref, mettest::Distordu));
    el = std::make_unique<ElemComplete>(noeuds->tab, &loi);
  }
  std::unique_ptr<ParaGlob> para;
  std::unique_ptr<mettest::Noeuds> noeuds;
  LoiRepere loi;
  std::unique_ptr<ElemComplete> el;
};

TEST_F(ComplementsElemMeca, MasseVolumiqueEtDilatation)
{
  struct Cas
  {
    const char* mot;
    double val;
    double masse;     // expected density (1 before)
    int dilatation;   // expected switch (1 before)
  };
  const Cas cas[] = {
      {"masse_volumique", 7.8e-9, 7.8e-9, 1},
      {"dilatation_thermique", 1., 1., 1},
      {"dilatation_thermique", 2., 1., 0},   // only 1 switches it on
      {"dilatation_thermique", 0.999, 1., 0},
      {"dilatation_thermique", 0., 1., 0},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(std::string(c.mot) + " " + std::to_string(c.val));
    el->Change_masse_volumique(1.);
    el->Change_dilatation(1);
    BlocGen b = Bloc({c.mot}, {c.val});
    EXPECT_EQ(el->Complete_ElemMeca(b, nullptr), el.get());
    EXPECT_EQ(el->Masse_volumique(), c.masse);
    EXPECT_EQ(el->Dilatation(), c.dilatation);
  }
}

TEST_F(ComplementsElemMeca, MotsClesQuiNeSontPasLesSiens)
{
  for (const char* mot : {"epaisseur", "epaisseurs", "sections", "largeurs", "hourglass_gestion_", ""})
  {
    SCOPED_TRACE(mot);
    BlocGen b = Bloc({mot, "E_tout"}, {1.});
    EXPECT_EQ(el->Complete_ElemMeca(b, nullptr), nullptr);
  }
  EXPECT_EQ(el->Integ_vol_typeQuel(), nullptr);
  EXPECT_EQ(el->Integ_vol_t_typeQuel(), nullptr);
}

// The two families of integrals: creation, update of the index of an integral already
// held (its quantity stays), addition of another name, and a kind of quantity that is
// neither a degree of freedom nor a function.
TEST_F(ComplementsElemMeca, TablesDesIntegrales)
{
  struct Famille
  {
    const char* mot;
    const char* base;
    const Tableau<TypeQuelconque>* (Element::*valeurs)() const;
    const Tableau<int>* (Element::*index)() const;
  };
  const Famille familles[] = {
      {"integrale_sur_volume_", "INTEG_SUR_VOLUME", &Element::Integ_vol_typeQuel, &Element::Index_Integ_vol_typeQuel},
      {"integrale_sur_vol_et_temps_", "INTEG_SUR_VOLUME_ET_TEMPS", &Element::Integ_vol_t_typeQuel,
       &Element::Index_Integ_vol_t_typeQuel},
  };
  for (const Famille& f : familles)
  {
    SCOPED_TRACE(f.mot);
    BlocGen autre = Bloc({f.mot, "une_grandeur_", "X1", "rien"}, {1.});
    EXPECT_EQ(el->Complete_ElemMeca(autre, nullptr), el.get());
    EXPECT_EQ((el.get()->*f.valeurs)(), nullptr);

    BlocGen b1 = Bloc({f.mot, "un_ddl_etendu_", "X1", "vx"}, {2.});
    EXPECT_EQ(el->Complete_ElemMeca(b1, nullptr), el.get());
    const Tableau<TypeQuelconque>* val = (el.get()->*f.valeurs)();
    ASSERT_NE(val, nullptr);
    ASSERT_EQ(val->Taille(), 1);
    EXPECT_EQ((*(el.get()->*f.index)())(1), 2);
    EXPECT_EQ((*val)(1).EnuTypeQuelconque().NomPlein(), std::string(f.base) + "_vx_");
    EXPECT_EQ((*val)(1).EnuTypeQuelconque().EnumTQ(), Id_nomTypeQuelconque(f.base));
    EXPECT_EQ((*val)(1).EnuTypeQuelconque().TypeDeGrandeurTG(), SCALAIRE_DOUBLE);
    EXPECT_EQ((*val)(1).Enum(), EPS11);
    const auto* g = dynamic_cast<const Grandeur_Ddl_etendu*>((*val)(1).Const_Grandeur_pointee());
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->GrandeurNumOrdre(1), 0.);
    EXPECT_EQ(*g->Nom_ref(), "vx");

    // the same name again, of another kind and index: one entry, the second index, the
    // first quantity
    BlocGen b2 = Bloc({f.mot, "un_ddl_etendu_", "X2", "vx"}, {5.7});
    el->Complete_ElemMeca(b2, nullptr);
    val = (el.get()->*f.valeurs)();
    ASSERT_EQ(val->Taille(), 1);
    EXPECT_EQ((*(el.get()->*f.index)())(1), 5);
    EXPECT_EQ(dynamic_cast<Grandeur_Ddl_etendu*>(const_cast<TypeQuelconque&>((*val)(1)).Grandeur_pointee())
                  ->ConteneurDdl_etendu()
                  .DdlEnumEtendu(),
              Ddl_enum_etendu("X1"));

    BlocGen b3 = Bloc({f.mot, "un_ddl_etendu_", "contrainte_mises", "mises"}, {3.});
    el->Complete_ElemMeca(b3, nullptr);
    val = (el.get()->*f.valeurs)();
    ASSERT_EQ(val->Taille(), 2);
    EXPECT_EQ((*(el.get()->*f.index)())(2), 3);
    EXPECT_EQ((*val)(2).EnuTypeQuelconque().NomPlein(), std::string(f.base) + "_mises_");
    // the entry already held is kept as it was
    EXPECT_EQ((*val)(1).EnuTypeQuelconque().NomPlein(), std::string(f.base) + "_vx_");
    EXPECT_EQ((*(el.get()->*f.index)())(1), 5);
    EXPECT_EQ(*(*val)(1).Const_Grandeur_pointee()->Nom_ref(), "vx");
  }
  // the two families stay apart
  EXPECT_EQ(el->Integ_vol_typeQuel()->Taille(), 2);
  EXPECT_EQ(el->Integ_vol_t_typeQuel()->Taille(), 2);
}

// An integral name given on two elements registers its identifier once, and both
// elements hold the same identifier.
TEST_F(ComplementsElemMeca, IdentifiantEnregistreUneFois)
{
  ElemComplete autre(noeuds->tab, &loi);
  // the identifiers stay registered for the rest of the process: a new name at each run
  static int fois = 0;
  const std::string nom = "partage_deux_elements" + std::to_string(++fois);
  BlocGen b = Bloc({"integrale_sur_volume_", "un_ddl_etendu_", "X3", nom}, {1.});
  const int avant = TypeQuelconque_enum_etendu::taillTab();
  el->Complete_ElemMeca(b, nullptr);
  EXPECT_EQ(TypeQuelconque_enum_etendu::taillTab(), avant + 1);
  autre.Complete_ElemMeca(b, nullptr);
  EXPECT_EQ(TypeQuelconque_enum_etendu::taillTab(), avant + 1);
  EXPECT_EQ((*el->Integ_vol_typeQuel())(1).EnuTypeQuelconque(), (*autre.Integ_vol_typeQuel())(1).EnuTypeQuelconque());
}

// Every point whose law record exists receives the block with d zero vectors of dimension
// d and the element's law; a point without record is passed over.
TEST_F(ComplementsElemMeca, RepereAnisotropieVersLesRecordsDesPoints)
{
  el->Supprime_record(3);
  BlocGen b = Bloc({"repere_anisotropie_", "rep1", "orthonormee", "par_fonction_nD_", "f_rep"}, {});
  EXPECT_EQ(el->Complete_ElemMeca(b, nullptr), el.get());
  for (int i = 1; i <= 8; ++i)
  {
    SCOPED_TRACE(i);
    if (i == 3)
    {
      EXPECT_EQ(el->Record(i), nullptr);
      continue;
    }
    const RecordRepere& r = *el->Record(i);
    EXPECT_EQ(r.appels, 1);
    EXPECT_EQ(r.mot, "repere_anisotropie_");
    EXPECT_EQ(r.nb_coor, 3);
    EXPECT_EQ(r.dim_coor, 3);
    EXPECT_EQ(r.loi, &loi);
  }
}

// The functions a stabilisation block may name: one scalar, two scalars.
struct FonctionsStab
{
  FonctionsStab()
      : fichier("les_fonctions_nD\n"
                "gam FONCTION_EXPRESSION_LITTERALE_nD\n  fct= 0.3\nfin_parametres_fonction_expression_litterale_\n"
                "pond FONCTION_EXPRESSION_LITTERALE_nD\n  fct= 0.5\nfin_parametres_fonction_expression_litterale_\n"
                "deux FONCTION_EXPRESSION_LITTERALE_nD\n  fct= 1, 2\nfin_parametres_fonction_expression_litterale_\n"
                "resultats\n"),
        fonctions(&courbes)
  {
    kvtest::CaptureCout([&] { fonctions.Lecture(*fichier.lecteur); });
  }
  FichierCourbes fichier;
  LesCourbes1D courbes;
  LesFonctions_nD fonctions;
};

const std::string kStab = "stabilisation_transvers_membrane_biel_";

// A volume element refuses the block, and a bar or a beam, which has no normal, naming its
// kind; a surface element gets a record sized to its geometry's points (element-normal
// kinds) or to its nodes (nodal-normal kinds), with the defaults when no option is given.
TEST_F(ComplementsElemMeca, StabilisationTransversaleCree)
{
  BlocGen b = Bloc({kStab, "STABMEMBRANE_BIEL_PREMIER_ITER", "une_valeur_numerique_", "0.1"}, {});
  KV_EXPECT_STOP(el->Complete_ElemMeca(b, nullptr), "\n **** erreur, la stabilisation n'est pas prevue pour ce type d'element: ");
  EXPECT_EQ(el->Pt_StabMembBiel(), nullptr);
  el->Change_geometrie(POUT);
  KV_EXPECT_STOP(el->Complete_ElemMeca(b, nullptr),
                 "\n **** erreur, la stabilisation transversale n'est pas prevue pour un element de ligne (POUT ");
  EXPECT_EQ(el->Pt_StabMembBiel(), nullptr);
  struct Cas
  {
    Enum_geom geom;
    const char* type;
    int taille;
  };
  // the element's geometry stays that of the hexahedron (8 points, 8 nodes): only the
  // generic kind is changed, so both sizes are 8; a kind with 27 points tells them apart
  const Cas cas[] = {
      {QUADRANGLE, "STABMEMBRANE_BIEL_PREMIER_ITER", 8},
      {TRIANGLE, "STABMEMBRANE_BIEL_Gerschgorin_PREMIER_ITER_INCR_NORMALE_AU_NOEUD", 8},
      {QUADRANGLE, "STAB_M_B_ITER_INCR_1_VIA_F_EXT", 8},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(Nom_geom(c.geom));
    el->Change_geometrie(c.geom);
    BlocGen bc = Bloc({kStab, c.type, "une_valeur_numerique_", "0.1"}, {});
    EXPECT_EQ(el->Complete_ElemMeca(bc, nullptr), el.get());
    const ElemMeca::StabMembBiel* s = el->Pt_StabMembBiel();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Type_stabMembrane(), Id_Enum_StabMembraneBiel(c.type));
    EXPECT_EQ(s->Taille(), c.taille);
    EXPECT_EQ(const_cast<ElemMeca::StabMembBiel*>(s)->Valgamma(), 0.1);
    EXPECT_EQ(s->Pt_fct_gamma(), nullptr);
    EXPECT_EQ(s->Affichage_stabilisation(), 0);
    EXPECT_FALSE(s->Gestion_maxi_mini());
    EXPECT_EQ(s->Beta(), 1.0);
    EXPECT_EQ(s->F_mini(), ConstMath::petit);
    EXPECT_EQ(s->D_maxi(), 1000.0);
    EXPECT_TRUE(s->Activite_en_explicite());
    EXPECT_EQ(s->Pt_fct_ponder_Ft(), nullptr);
  }
}

// Options by pairs: each key sets its field, a later pair overrides an earlier one, an
// unknown key is passed over, a lone last name is ignored, an explicit activity other than
// the two keywords changes nothing; the functions are found and their names kept for the
// restart record.
TEST_F(ComplementsElemMeca, StabilisationTransversaleOptions)
{
  FonctionsStab f;
  el->Change_geometrie(QUADRANGLE);
  BlocGen b = Bloc({kStab, "STABMEMBRANE_BIEL_PREMIER_ITER_INCR", "une_fonction_nD_", "gam",
                    "affichage_stabilisation_", "3", "gestion_maxi_mini_", "2", "beta_", "0.25", "beta_", "0.5",
                    "f_mini_", "1e-3", "d_maxi_", "0.02", "cle_inconnue_", "xyz", "specifique_explicite_",
                    "inactive_stabilisation_", "specifique_explicite_", "peut_etre_", "ponderation_f_stab_t_", "pond",
                    "beta_"},
                   {});
  EXPECT_EQ(el->Complete_ElemMeca(b, &f.fonctions), el.get());
  const ElemMeca::StabMembBiel& s = *el->Pt_StabMembBiel();
  EXPECT_EQ(s.Pt_fct_gamma(), f.fonctions.Trouve("gam"));
  EXPECT_EQ(s.Affichage_stabilisation(), 3);
  EXPECT_TRUE(s.Gestion_maxi_mini());
  EXPECT_EQ(s.Beta(), 0.5);
  EXPECT_EQ(s.F_mini(), 1e-3);
  EXPECT_EQ(s.D_maxi(), 0.02);
  EXPECT_FALSE(s.Activite_en_explicite());
  EXPECT_EQ(s.Pt_fct_ponder_Ft(), f.fonctions.Trouve("pond"));
  std::ostringstream os;
  s.Ecriture_bas_inf(os, 1);
  EXPECT_EQ(os.str(),
            " STABMEMBRANE_BIEL_PREMIER_ITER_INCR par_fonction_nD gam  activite_en_explicite 0 ponderation_F_t pond "
            "\n affichage_stabilisation= 3 gestion_maxi_mini= 1 beta= 0.5 f_mini= 0.001 d_maxi= 0.02 ");

  // a second block replaces the record
  BlocGen b2 = Bloc({kStab, "STABMEMBRANE_BIEL_PREMIER_ITER", "une_valeur_numerique_", "2"}, {});
  el->Complete_ElemMeca(b2, &f.fonctions);
  EXPECT_EQ(el->Pt_StabMembBiel()->Pt_fct_gamma(), nullptr);
  EXPECT_EQ(el->Pt_StabMembBiel()->Beta(), 1.0);
}

// A record read from a restart names its functions: the next complement block resolves them.
TEST_F(ComplementsElemMeca, StabilisationLueCompleteeParLeBlocSuivant)
{
  FonctionsStab f;
  el->Change_geometrie(QUADRANGLE);
  BlocGen b = Bloc({kStab, "STABMEMBRANE_BIEL_PREMIER_ITER", "une_fonction_nD_", "gam"}, {});
  el->Complete_ElemMeca(b, &f.fonctions);
  std::ostringstream os;
  el->Pt_StabMembBiel()->Ecriture_bas_inf(os, 1);
  ElemMeca::StabMembBiel& s = const_cast<ElemMeca::StabMembBiel&>(*el->Pt_StabMembBiel());
  std::istringstream is(os.str());
  s.Lecture_bas_inf(is, 1);
  EXPECT_EQ(s.Pt_fct_gamma(), nullptr);
  BlocGen densite = Bloc({"masse_volumique"}, {2.});
  el->Complete_ElemMeca(densite, &f.fonctions);
  EXPECT_EQ(s.Pt_fct_gamma(), f.fonctions.Trouve("gam"));
}

// Refusals, each naming what is wrong: an unreadable number (a typo) stops with the word
// instead of becoming 0.
TEST_F(ComplementsElemMeca, StabilisationTransversaleRefus)
{
  FonctionsStab f;
  el->Change_geometrie(QUADRANGLE);
  struct Cas
  {
    std::vector<std::string> noms;
    const char* message;
  };
  const std::string t = "STABMEMBRANE_BIEL_PREMIER_ITER";
  const Cas cas[] = {
      {{kStab, "STAB_INCONNUE", "une_valeur_numerique_", "1"}, " le type de stabilisation STAB_INCONNUE n'existe pas ! "},
      {{kStab, t, "une_valeur_", "1"}, " le mot cle: une_valeur_n'est pas exploitable "},
      {{kStab, t, "une_valeur_numerique_", "0,1"}, " la valeur 0,1 donnee apres une_valeur_numerique_ n'est pas un nombre reel"},
      {{kStab, t, "une_valeur_numerique_", "1", "beta_", "O.5"}, " la valeur O.5 donnee apres beta_ n'est pas un nombre reel"},
      {{kStab, t, "une_valeur_numerique_", "1", "f_mini_", "1e-3x"}, " la valeur 1e-3x donnee apres f_mini_"},
      {{kStab, t, "une_valeur_numerique_", "1", "d_maxi_", ""}, " la valeur  donnee apres d_maxi_"},
      {{kStab, t, "une_valeur_numerique_", "1", "affichage_stabilisation_", "2.5"},
       " la valeur 2.5 donnee apres affichage_stabilisation_ n'est pas un nombre entier"},
      {{kStab, t, "une_valeur_numerique_", "1", "gestion_maxi_mini_", "oui"},
       " la valeur oui donnee apres gestion_maxi_mini_ n'est pas un nombre entier"},
      {{kStab, t, "une_fonction_nD_", "deux"}, " la fonction nD deux ne renvoie pas un unique scalaire ! "},
      {{kStab, t, "une_valeur_numerique_", "1", "ponderation_f_stab_t_", "deux"}, " la fonction nD deux n'est pas scalaire "},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.message);
    BlocGen b = Bloc(c.noms, {});
    KV_EXPECT_STOP(el->Complete_ElemMeca(b, &f.fonctions), c.message);
    EXPECT_EQ(el->Pt_StabMembBiel(), nullptr);
  }
  BlocGen sans_fonctions = Bloc({kStab, t, "une_fonction_nD_", "gam"}, {});
  KV_EXPECT_STOP(el->Complete_ElemMeca(sans_fonctions, nullptr), "pas de fonctions nD disponibles pour la stabilisation");
}

TEST_F(ComplementsElemMeca, BlocTropCourt)
{
  BlocGen sans_reel = Bloc({"masse_volumique"}, {});
  KV_EXPECT_STOP(el->Complete_ElemMeca(sans_reel, nullptr), "le bloc de donnees masse_volumique de l'element");
  BlocGen trois_noms = Bloc({"integrale_sur_volume_", "un_ddl_etendu_", "X1"}, {1.});
  KV_EXPECT_STOP(el->Complete_ElemMeca(trois_noms, nullptr), "il en faut au moins 4 et 1");
  EXPECT_EQ(el->Integ_vol_typeQuel(), nullptr);
}

}  // namespace
