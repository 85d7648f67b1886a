// Contact element following: the contact point and the slave node after a move of the
// node across the normal of the master face.

#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "FichierCourbes.h"
#include "HexaEssai.h"
#include "KvTestSupport.h"
#include "boundary/ElFrontiere.h"
#include "boundary/Front.h"
#include "contact/ElContact.h"

namespace {

using namespace hexatest;

// A trapezoid: its face z = +1 is flat but no parallelogram, so a point of the face is
// not found in one step from another.
Coordonnee Ref_trapeze(const Coordonnee& p) { return Coordonnee(p(1) * (1. + 0.2 * p(2)), p(2), p(3)); }

// Contact control parameters read from a command file, active for the object's life.
class ControleSuivi
{
 public:
  explicit ControleSuivi(const std::string& lignes)
  {
    Dimension3();
    FichierCourbes f("controle\npara_contact\n" + lignes + "\nresultats\nfin_du_fichier\n");
    kvtest::CaptureCout([&] { pa.Lecture_paraAlgoControle(*f.lecteur); });
    ancien = ParaGlob::param->ParaAlgoControleActifs();
    ParaGlob::param->ChangeParaAlgoControleActifs(&pa);
  }
  ~ControleSuivi() { ParaGlob::param->ChangeParaAlgoControleActifs(ancien); }
  ParaAlgoControle pa;

 private:
  ParaAlgoControle* ancien = nullptr;
};

// The master hexahedron and its face z = +1 (normal +e3).
struct MaitreTrapeze
{
  Element1 e;
  std::unique_ptr<Front> face;
  MaitreTrapeze() : e(Genres()[0], Ref_trapeze)
  {
    e.el->Calcul_implicit(e.pa);
    for (int f = 1; f <= 6 && !face; f++)
    {
      ElFrontiere* fr = e.el->Frontiere_surfacique(f, true);
      bool haut = true;
      for (int r = 1; r <= fr->TabNoeud().Taille(); r++)
        haut = haut && std::abs(fr->TabNoeud()(r)->Coord0()(3) - 1.) < 1e-12;
      if (haut)
        face = std::make_unique<Front>(*fr, e.el.get(), f);
    }
  }
};

std::unique_ptr<Noeud> NoeudEsclave(const Coordonnee& X)
{
  Tableau<Ddl> ddl(3);
  for (int i = 1; i <= 3; i++) ddl(i) = Ddl(Enum_ddl(X1 + i - 1), X(i), LIBRE);
  return std::make_unique<Noeud>(100, X, X, X, ddl, 2);
}

}  // namespace

// A new contact (created at t on the node's projection) whose slave node then moves
// sideways and into the face: the following finds the contact point under the node's
// position at t+dt, not under its position at t; the kinematic types put the node back
// onto the face along the normal only, its sideways move kept exactly; the penalty type
// leaves the node where it is. A large move takes the point on the face several steps, a
// small one a single step that leaves it off the normal by the step's error.
TEST(ElContactSuivi, LeNoeudGardeSonDeplacementTangentiel)
{
  struct Cas
  {
    int type;
    bool noeud_deplace;
    Coordonnee Xtdt;
    double prec_point;  // of the contact point: the accuracy of the point on the face
  };
  const Coordonnee grand(0.5, 0.45, 0.97), petit(0.201, 0.1015, 0.9999);
  const Cas cas[] = {{1, true, grand, 1e-3},  {3, true, grand, 1e-3},  {2, false, grand, 1e-3},
                     {1, true, petit, 1e-5}, {3, true, petit, 1e-5}, {2, false, petit, 1e-5}};
  const Coordonnee Xt(0.2, 0.1, 1.);
  for (const Cas& k : cas)
  {
    const Coordonnee& Xtdt = k.Xtdt;
    SCOPED_TRACE("CONTACT_TYPE " + std::to_string(k.type) + ", X(t+dt) " + std::to_string(Xtdt(1)));
    ControleSuivi c("CONTACT_TYPE " + std::to_string(k.type));
    MaitreTrapeze m;
    ASSERT_TRUE(m.face);
    auto s = NoeudEsclave(Xt);
    ElContact::Fct_nD_contact fct;
    ElContact el(m.face.get(), s.get(), fct, m.face.get(), 0);
    Coordonnee P(3);
    ASSERT_TRUE(el.Elfront()->Eleme()->Projection_normale(Xt, P));
    el.Mtdt_() = P;
    el.TdtversT();
    ASSERT_EQ(el.Actif(), 1);
    s->Change_coord2(Xtdt);

    EXPECT_EQ(el.Actualisation(), 1);
    // the contact point: on the face, under the node at t+dt (up to the accuracy of the
    // point on the face), and the point the boundary's interpolation gives
    const Coordonnee M = el.Point_intersection();
    EXPECT_NEAR(M(1), Xtdt(1), k.prec_point);
    EXPECT_NEAR(M(2), Xtdt(2), k.prec_point);
    EXPECT_NEAR(M(3), 1., 1e-12);
    const Vecteur& phi = el.Elfront()->Eleme()->Phi();
    const Tableau<Noeud*>& tn = el.Elfront()->Eleme()->TabNoeud();
    Coordonnee Mphi(3);
    for (int r = 1; r <= tn.Taille(); r++) Mphi += phi(r) * *tn(r)->Coord2();
    EXPECT_NEAR((Mphi - M).Norme(), 0., 1e-12);
    // the slave node
    const Coordonnee& X = *s->Coord2();
    EXPECT_NEAR(X(1), Xtdt(1), 1e-14);
    EXPECT_NEAR(X(2), Xtdt(2), 1e-14);
    EXPECT_NEAR(X(3), k.noeud_deplace ? 1. : Xtdt(3), 1e-14);
  }
}

// A slave node past the border of a face with no neighbour (an outer edge of the master):
// by less than the accuracy of a point on the boundary (relative to the face's size by
// default, or the value read) it stays in contact on the face; while it still presses (a
// penetration at the last computation, or a force of the last computation pushing the node
// off the face), also within the margin of the face's search box (0.05 of the face's
// coordinates by default, or the one PRECISION_BOITE_PRELOCALISATION gives); farther it
// is out of it.
TEST(ElContactSuivi, NoeudJusteAuDelaDuBordExterieur)
{
  struct Cas
  {
    std::string controle;
    double dx;  // x - (1 + 0.2 y), the edge's x: negative inside the face
    double gap;  // at the last computation
    double force;  // on the slave node along the face's normal +e3 (0: none applied)
    int resultat;
  };
  const Cas cas[] = {{"CONTACT_TYPE 2", -0.5, 0., 0., 1},
                     {"CONTACT_TYPE 2", 5e-5, 0., 0., 1},
                     {"CONTACT_TYPE 2", 1e-3, 0., 0., -1},
                     {"CONTACT_TYPE 2\nPRECISION_PT_SUR_FRONTIERE 1e-2", 2e-3, 0., 0., 1},
                     {"CONTACT_TYPE 2\nPRECISION_PT_SUR_FRONTIERE 1e-6", 5e-5, 0., 0., -1},
                     {"CONTACT_TYPE 2", 1e-3, -1e-4, 0., 1},
                     {"CONTACT_TYPE 2", 0.03, -1e-4, 0., 1},
                     {"CONTACT_TYPE 2", 0.2, -1e-4, 0., -1},
                     {"CONTACT_TYPE 2", 0.03, 1e-4, 0., -1},
                     {"CONTACT_TYPE 2\nPRECISION_BOITE_PRELOCALISATION 1.0001", 1e-3, -1e-4, 0., -1},
                     // no penetration: the force tells whether it presses
                     {"CONTACT_TYPE 2", 0.03, 0., 2., 1},
                     {"CONTACT_TYPE 2", 0.03, 0., -2., -1}};
  const double y = 0.1;
  for (const Cas& k : cas)
  {
    SCOPED_TRACE(k.controle + ", beyond the edge by " + std::to_string(k.dx) + ", gap " + std::to_string(k.gap) +
                 ", force " + std::to_string(k.force));
    ControleSuivi c(k.controle);
    MaitreTrapeze m;
    ASSERT_TRUE(m.face);
    ASSERT_EQ(m.face->TabMitoyen(), nullptr);
    const double x = 1. + 0.2 * y + k.dx;
    const Coordonnee Xt(x, y, 1.);
    auto s = NoeudEsclave(Xt);
    ElContact::Fct_nD_contact fct;
    ElContact el(m.face.get(), s.get(), fct, m.face.get(), 0);
    el.Mtdt_() = Xt;
    el.TdtversT();
    el.Gap_t() = k.gap;
    el.TversTdt();
    // the force of the last computation, with the normal its separation test takes
    if (k.force != 0.)
    {
      el.Change_force(Coordonnee(0., 0., k.force));
      el.Decol();
    }
    ASSERT_EQ(el.Actif(), 1);
    s->Change_coord2(Coordonnee(x, y, 0.999));
    EXPECT_EQ(el.Actualisation(), k.resultat);
    // the contact point under the node in either case (to the accuracy of a point on the
    // face: 1e-4 of its diagonal, about 1.6), the node left where it is
    const Coordonnee M = el.Point_intersection();
    ASSERT_EQ(M.Dimension(), 3);
    EXPECT_NEAR(M(1), x, 1.6e-4);
    EXPECT_NEAR(M(2), y, 1.6e-4);
    EXPECT_NEAR(M(3), 1., 1e-9);
    EXPECT_NEAR((*s->Coord2() - Coordonnee(x, y, 0.999)).Norme(), 0., 1e-14);
  }
}
