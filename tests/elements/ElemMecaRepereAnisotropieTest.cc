// Anisotropy frames of the integration points built from a function of several variables:
// the frame of one point, the update handing each point's frame to its law record, and the
// refusals (construction, frame type, number of values, null, parallel or non-finite
// directions); a function of a position and a stress component gets them from the
// element's tensor results.

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>

#include "ElemMecaEssai.h"
#include "FichierCourbes.h"
#include "KvTestSupport.h"
#include "blocks/Bloc.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "geometry/BaseH.h"

namespace {

// A point record that keeps the frame table it was handed.
struct RecordAnisotropie : Loi_comp_abstraite::SaveResul
{
  int appels = 0;
  Tableau<Coordonnee> reperes;
  SaveResul* Nevez_SaveResul() const override { return new RecordAnisotropie(*this); }
  SaveResul& operator=(const SaveResul&) override { return *this; }
  void Lecture_base_info(std::istream&, int) override {}
  void Ecriture_base_info(std::ostream&, int) override {}
  void Affiche() const override {}
  void ChBase_des_grandeurs(const Mat_pleine&, const Mat_pleine&) override {}
  void Complete_SaveResul(const BlocGen&, const Tableau<Coordonnee>& tab, const Loi_comp_abstraite*) override
  {
    ++appels;
    reperes = tab;
  }
};

class LoiAnisotropie : public elemtest::LoiElasEssai
{
 public:
  SaveResul* New_et_Initialise() override { return new RecordAnisotropie; }
};

class ElemRepere : public elemtest::HexaEssai
{
 public:
  ElemRepere(const Tableau<Noeud*>& tab, Loi_comp_abstraite* loi) : HexaEssai(tab, loi) {}
  RecordAnisotropie* Record(int i) { return static_cast<RecordAnisotropie*>(tab_save_loi(i)); }
  void Supprime_record(int i)
  {
    delete tab_save_loi(i);
    tab_save_loi(i) = nullptr;
  }
};

using elemtest::Cube;

struct EssaiRepere
{
  std::unique_ptr<ParaGlob> para;
  GeomHexalin ref;
  mettest::Noeuds noeuds;
  LoiAnisotropie loi;
  std::unique_ptr<ElemRepere> el;
  FichierCourbes fichier;
  LesCourbes1D courbes;
  LesFonctions_nD fonctions;

  EssaiRepere()
    : para(ParaGlob::param ? nullptr : std::make_unique<ParaGlob>(3)), ref(8),
      noeuds(mettest::Positions(ref, Cube), mettest::Positions(ref, Cube), mettest::Positions(ref, Cube)),
      loi(), el(std::make_unique<ElemRepere>(noeuds.tab, &loi)),
      fichier("les_fonctions_nD\n"
              "axes FONCTION_EXPRESSION_LITTERALE_nD\n  fct= 1, 0, 0, 0, 2, 0\nfin_parametres_fonction_expression_litterale_\n"
              "oblique FONCTION_EXPRESSION_LITTERALE_nD\n  fct= 1, 0, 0, 1, 1, 0\nfin_parametres_fonction_expression_litterale_\n"
              "selon_mises FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= contrainte_mises\n"
              "  fct= 3, 0, 0, 0, 1, contrainte_mises\nfin_parametres_fonction_expression_litterale_\n"
              "cinq FONCTION_EXPRESSION_LITTERALE_nD\n  fct= 1, 0, 0, 0, 1\nfin_parametres_fonction_expression_litterale_\n"
              "nulle FONCTION_EXPRESSION_LITTERALE_nD\n  fct= 1, 0, 0, 0, 0, 0\nfin_parametres_fonction_expression_litterale_\n"
              "minuscule FONCTION_EXPRESSION_LITTERALE_nD\n  fct= 1e-13, 0, 0, 0, 1, 0\n"
              "fin_parametres_fonction_expression_litterale_\n"
              "paralleles FONCTION_EXPRESSION_LITTERALE_nD\n  fct= 1, 0, 0, 2, 0, 0\n"
              "fin_parametres_fonction_expression_litterale_\n"
              "opposees FONCTION_EXPRESSION_LITTERALE_nD\n  fct= 0, 1, 1, 0, -3, -3\n"
              "fin_parametres_fonction_expression_litterale_\n"
              "presque FONCTION_EXPRESSION_LITTERALE_nD\n  fct= 1, 0, 0, 1, 1e-13, 0\n"
              "fin_parametres_fonction_expression_litterale_\n"
              "peu_oblique FONCTION_EXPRESSION_LITTERALE_nD\n  fct= 1, 0, 0, 1, 1e-9, 0\n"
              "fin_parametres_fonction_expression_litterale_\n"
              "typee FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= X3 un_argument= SIG12\n"
              "  fct= 3, 0, 0, 0, 1, X3+SIG12\nfin_parametres_fonction_expression_litterale_\n"
              "resultats\n"),
      fonctions(&courbes)
  {
    kvtest::CaptureCout([&] { fonctions.Lecture(*fichier.lecteur); });
  }
};

BlocGen Bloc_repere(const char* type, const char* construction, const char* fonction)
{
  BlocGen b(5, 0);
  b.Change_nom(1, "repere_anisotropie_");
  b.Change_nom(2, "rep1");
  b.Change_nom(3, type);
  b.Change_nom(4, construction);
  b.Change_nom(5, fonction);
  return b;
}

void Verifie(const BaseH& b, std::initializer_list<std::initializer_list<double> > attendu)
{
  ASSERT_EQ(b.NbVecteur(), 3);
  int i = 1;
  for (const auto& v : attendu)
  {
    int k = 1;
    for (double x : v)
    {
      EXPECT_NEAR(b(i)(k), x, 1e-15) << "vector " << i << " component " << k;
      ++k;
    }
    ++i;
  }
}

}  // namespace

// (1,0,0, 0,2,0) gives the axes; (1,0,0, 1,1,0) gives vector 2 (1,1,0)/sqrt 2 and a third
// vector (0,0,1/sqrt 2) that is not unit.
TEST(RepereAnisotropie, RepereDUnPoint)
{
  EssaiRepere e;
  BaseH b;
  e.el->DefRepereAnisotropie(1, &e.fonctions, Bloc_repere("orthonorme_", "par_fonction_nD_", "axes"), b);
  Verifie(b, {{1., 0., 0.}, {0., 1., 0.}, {0., 0., 1.}});
  const double r = 1. / std::sqrt(2.);
  e.el->DefRepereAnisotropie(2, &e.fonctions, Bloc_repere("orthonorme_", "par_fonction_nD_", "oblique"), b);
  Verifie(b, {{1., 0., 0.}, {r, r, 0.}, {0., 0., r}});
}

// Each point gets the frame of its own Mises stress at t (a bent element: the points
// differ); a point without law record is passed over.
TEST(RepereAnisotropie, MiseAJourParPoint)
{
  EssaiRepere e;
  Coordonnee x = *e.noeuds.tab(7)->Coord2();
  x(1) += 0.05;
  x(3) -= 0.03;
  e.noeuds.tab(7)->Change_coord2(x);
  for (int r = 1; r <= 8; r++) e.noeuds.tab(r)->Change_coord1(*e.noeuds.tab(r)->Coord2());
  ParaAlgoControle pa;
  e.el->Calcul_implicit(pa);
  e.el->Supprime_record(5);
  BlocGen b = Bloc_repere("orthonorme_", "par_fonction_nD_", "selon_mises");
  e.el->Mise_a_jour_repere_anisotropie(b, &e.fonctions);
  List_io<Ddl_enum_etendu> li;
  li.push_back(Ddl_enum_etendu("contrainte_mises"));
  double mini = 1e300, maxi = -1e300;
  for (int i = 1; i <= 8; i++)
  {
    SCOPED_TRACE(i);
    if (i == 5)
    {
      EXPECT_EQ(e.el->Record(i), nullptr);
      continue;
    }
    const double s = e.el->Valeur_multi(true, TEMPS_t, li, i, 1)(1);
    mini = std::min(mini, s);
    maxi = std::max(maxi, s);
    const double n = std::sqrt(1. + s * s);
    const RecordAnisotropie& r = *e.el->Record(i);
    EXPECT_EQ(r.appels, 1);
    ASSERT_EQ(r.reperes.Taille(), 3);
    const double attendu[3][3] = {{1., 0., 0.}, {0., 1. / n, s / n}, {0., -s / n, 1. / n}};
    for (int j = 0; j < 3; j++)
      for (int k = 0; k < 3; k++) EXPECT_NEAR(r.reperes(j + 1)(k + 1), attendu[j][k], 1e-14) << j << " " << k;
  }
  EXPECT_GT(maxi - mini, 1e-3);  // the frames differ from point to point
}

// Typed arguments (a coordinate of the point's position, a stress component in the global
// axes) take the point's values at t: the same as the scalar results of these names.
TEST(RepereAnisotropie, ArgumentsTypes)
{
  EssaiRepere e;
  Coordonnee x = *e.noeuds.tab(7)->Coord2();
  x(1) += 0.05;
  x(3) -= 0.03;
  e.noeuds.tab(7)->Change_coord2(x);
  for (int r = 1; r <= 8; r++) e.noeuds.tab(r)->Change_coord1(*e.noeuds.tab(r)->Coord2());
  ParaAlgoControle pa;
  e.el->Calcul_implicit(pa);
  BlocGen b = Bloc_repere("orthonorme_", "par_fonction_nD_", "typee");
  e.el->Mise_a_jour_repere_anisotropie(b, &e.fonctions);
  List_io<Ddl_enum_etendu> li;
  li.push_back(Ddl_enum_etendu("X3"));
  li.push_back(Ddl_enum_etendu("SIG12"));
  double mini = 1e300, maxi = -1e300;
  for (int i = 1; i <= 8; i++)
  {
    SCOPED_TRACE(i);
    const Tableau<double> v = e.el->Valeur_multi(true, TEMPS_t, li, i, 1);
    EXPECT_NE(v(2), 0.);
    const double s = v(1) + v(2);
    mini = std::min(mini, s);
    maxi = std::max(maxi, s);
    const double n = std::sqrt(1. + s * s);
    const RecordAnisotropie& r = *e.el->Record(i);
    ASSERT_EQ(r.reperes.Taille(), 3);
    const double attendu[3][3] = {{1., 0., 0.}, {0., 1. / n, s / n}, {0., -s / n, 1. / n}};
    for (int j = 0; j < 3; j++)
      for (int k = 0; k < 3; k++) EXPECT_NEAR(r.reperes(j + 1)(k + 1), attendu[j][k], 1e-14) << j << " " << k;
  }
  EXPECT_GT(maxi - mini, 1e-3);
}

TEST(RepereAnisotropie, Refus)
{
  EssaiRepere e;
  BaseH b;
  struct Cas
  {
    const char* type;
    const char* construction;
    const char* fonction;
    const char* message;
  };
  const Cas table[] = {
      {"orthonorme_", "Par_projection_et_normale_au_plan_", "axes",
       "\n arret: le type de construction de repere: Par_projection_et_normale_au_plan_ n'est pas encore implante !!!"},
      {"orthonorme_", "par_plan_", "axes", "\n **** erreur: type de construction de repere: par_plan_ inconnu ?? "},
      {"quelconque_", "par_fonction_nD_", "axes", "\n arret: le type de repere: quelconque_ n'est pas encore implante"},
      {"orthonorme_", "par_fonction_nD_", "cinq",
       "la fonction nD ramene 5 composante(s)  or il en faut 6 uniquement ! "},
      {"orthonorme_", "par_fonction_nD_", "nulle", "donne une direction nulle au point 1"},
  };
  for (const Cas& c : table)
  {
    SCOPED_TRACE(c.message);
    KV_EXPECT_STOP(e.el->DefRepereAnisotropie(1, &e.fonctions, Bloc_repere(c.type, c.construction, c.fonction), b),
                   c.message);
  }
  // directions too short or parallel (same or opposite sense, or within the round-off): a
  // stop naming the function, the point and the element, never a NaN frame
  struct Degenere
  {
    const char* fonction;
    const char* message;
  };
  const Degenere degeneres[] = {
      {"nulle", " la fonction nD nulle donne une direction nulle au point 3 de l'element 1\n"},
      {"minuscule", " la fonction nD minuscule donne une direction nulle au point 3 de l'element 1\n"},
      {"paralleles", " la fonction nD paralleles donne deux directions paralleles au point 3 de l'element 1\n"},
      {"opposees", " la fonction nD opposees donne deux directions paralleles au point 3 de l'element 1\n"},
      {"presque", " la fonction nD presque donne deux directions paralleles au point 3 de l'element 1\n"},
  };
  for (const Degenere& c : degeneres)
  {
    SCOPED_TRACE(c.fonction);
    KV_EXPECT_STOP(e.el->DefRepereAnisotropie(3, &e.fonctions, Bloc_repere("orthonorme_", "par_fonction_nD_", c.fonction), b),
                   c.message);
  }
  // directions close but clear of the round-off still give a frame: O_3 along z, of the
  // length of the sine of their angle
  e.el->DefRepereAnisotropie(3, &e.fonctions, Bloc_repere("orthonorme_", "par_fonction_nD_", "peu_oblique"), b);
  EXPECT_NEAR(b(3)(3), 1e-9, 1e-20);
  EXPECT_EQ(b(3)(1), 0.);
  EXPECT_EQ(b(3)(2), 0.);
  KV_EXPECT_STOP(e.el->DefRepereAnisotropie(1, nullptr, Bloc_repere("orthonorme_", "par_fonction_nD_", "axes"), b),
                 "pas de fonctions nD disponibles");
}
