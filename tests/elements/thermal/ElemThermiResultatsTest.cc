// Results of the thermal element base on a 2-node segment placed in a plane and in space
// (two Gauss points, point vectors of one component): temperature, gradient, its rate and
// increment and the flux at a point in global components, the transfer of point values to
// the nodes by extrapolation, the typed quantities, the lists offered, the point report.

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <memory>
#include <sstream>
#include <string>

#include "KvTestSupport.h"
#include "MetOutilsTest.h"
#include "ThermiChargesEssai.h"
#include "kinematics/Met_biellette.h"
#include "enums/Ddl_enum_etendu.h"
#include "enums/Ddl_etendu.h"
#include "quantities/Grandeur_geometrie.h"
#include "quantities/Grandeur_scalaire.h"
#include "quantities/TypeQuelconque.h"
#include "reference_elements/GeomSeg.h"

namespace
{

using thermiloads::ThermiChargesEssai;

// A segment of length L from A along the unit vector e, in a space of dimension d, with
// the point states that a law would leave: gradient dT/dxi of the nodal temperatures
// T1 + (T2 - T1)(1 + xi)/2 plus a change per point, flux q^1 = lambda g^11 gradTB_1.
struct Segment
{
  explicit Segment(int d)
      : para(d),
        A(d),
        e(d),
        X(2),
        n(Noeuds(d)),
        ddl(mettest::Disposition(2, d)),
        met(d, ddl, mettest::ListeComplete(), 2),
        el(n.tab, seg, SEGMENT, met, 1, ddl)
  {
    for (int p = 1; p <= 2; ++p)
    {
      PtIntegThermiInterne& pt = el.Points()(p);
      pt.GradTB()(1) = GradTB(p);
      pt.DgradTB()(1) = 0.25 * GradTB(p);
      pt.DeltaGradTB()(1) = -0.5 * GradTB(p);
      pt.FluxH()(1) = lambda * (4. / (L * L)) * GradTB(p);
      pt.Temperature() = 30. + p;
      pt.Norme_gradT() = 7. * p;
      pt.Norme_flux() = 0.5 * p;
    }
  }
  mettest::Noeuds Noeuds(int d)
  {
    const double a[3] = {1., 2., 0.5};
    const double u2[2] = {0.6, 0.8}, u3[3] = {0.48, 0.64, 0.6};
    for (int i = 1; i <= d; ++i)
    {
      A(i) = a[i - 1];
      e(i) = d == 2 ? u2[i - 1] : u3[i - 1];
    }
    X(1) = A;
    X(2) = A + e * L;
    return mettest::Noeuds(X, X, X);
  }
  double GradTB(int p) const { return 0.5 * (T2 - T1) + 0.3 * (p - 1); }
  // Position of the point of local coordinate xi.
  Coordonnee Position(double xi) const { return A + e * (0.5 * L * (1. + xi)); }

  ParaGlob para;
  const double L = 2.5, lambda = 3., T1 = 10., T2 = 25.;
  Coordonnee A, e;
  Tableau<Coordonnee> X;
  GeomSeg seg{2, 2, PTI_GAUSS};
  mettest::Noeuds n;
  DdlElement ddl;
  Met_biellette met;
  ThermiChargesEssai el;
};

List_io<Ddl_enum_etendu> Liste(std::initializer_list<Ddl_enum_etendu> l) { return List_io<Ddl_enum_etendu>(l); }

}  // namespace

// At each point: the global gradient is gradTB_1 g^1 = gradTB_1 (2/L) e and the flux
// q^1 g_1 = q^1 (L/2) e, so that the flux is lambda times the gradient, with the space's
// components; the position, temperature and stored norms as they are; an unknown name
// gives 0 and a message.
TEST(ResultatsThermi, ValeursAuPointEnComposantesGlobales)
{
  for (int d : {2, 3})
  {
    Segment s(d);
    List_io<Ddl_enum_etendu> enu =
        Liste({Ddl_enum_etendu(TEMP), Ddl_enum_etendu(X1), Ddl_enum_etendu(std::string("norme_gradT")),
               Ddl_enum_etendu(UX), Ddl_enum_etendu(std::string("DeltagradT2"))});
    for (Enum_ddl famille : {FLUXD1, GRADT1, DGRADT1})
      for (int i = 0; i < d; ++i) enu.push_back(Ddl_enum_etendu(static_cast<Enum_ddl>(famille + i)));
    for (int p = 1; p <= 2; ++p)
    {
      Tableau<double> v;
      const std::string sortie =
          kvtest::CaptureCout([&] { v = s.el.Valeur_multi(true, TEMPS_tdt, enu, p, p == 1 ? 1 : 11); });
      EXPECT_NE(sortie.find("\n pas de ddl UX  dans l'element "), std::string::npos) << sortie;
      const double xi = s.seg.CoorPtInteg(p)(1);
      const double g = s.GradTB(p) * 2. / s.L;
      EXPECT_DOUBLE_EQ(v(1), 30. + p);
      EXPECT_NEAR(v(2), s.Position(xi)(1), 1e-14);
      EXPECT_DOUBLE_EQ(v(3), 7. * p);
      EXPECT_EQ(v(4), 0.);
      EXPECT_NEAR(v(5), -0.5 * g * s.e(2), 1e-14);
      for (int i = 1; i <= d; ++i)
      {
        EXPECT_NEAR(v(5 + i), s.lambda * g * s.e(i), 1e-13) << "flux " << i << " en dimension " << d;
        EXPECT_NEAR(v(5 + d + i), g * s.e(i), 1e-14) << "gradient " << i << " en dimension " << d;
        EXPECT_NEAR(v(5 + 2 * d + i), 0.25 * g * s.e(i), 1e-14) << "vitesse " << i << " en dimension " << d;
      }
    }
  }
}

// The same as typed quantities; a quantity the element does not give is reset.
TEST(ResultatsThermi, ValeursTensorielles)
{
  for (int d : {2, 3})
  {
    Segment s(d);
    const Grandeur_coordonnee gc{Coordonnee(d)};
    List_io<TypeQuelconque> li;
    for (EnumTypeQuelconque q : {FLUXD, GRADT, DGRADT, DELTAGRADT, POSITION_GEOMETRIQUE})
      li.push_back(TypeQuelconque(q, FLUXD1, gc));
    li.push_back(TypeQuelconque(VOLUME_ELEMENT, SIG11, Grandeur_scalaire_double(4.)));
    kvtest::CaptureCout([&] { s.el.Valeurs_Tensorielles(true, TEMPS_tdt, li, 2, 1); });
    const double g = s.GradTB(2) * 2. / s.L;
    const double facteurs[4] = {s.lambda * g, g, 0.25 * g, -0.5 * g};
    auto it = li.begin();
    for (int k = 0; k < 4; ++k, ++it)
    {
      const Coordonnee& c =
          dynamic_cast<const Grandeur_coordonnee*>(it->Const_Grandeur_pointee())->ConteneurCoordonnee_const();
      ASSERT_EQ(c.Dimension(), d);
      for (int i = 1; i <= d; ++i) EXPECT_NEAR(c(i), facteurs[k] * s.e(i), 1e-13) << k << " " << i;
    }
    const Coordonnee& M =
        dynamic_cast<const Grandeur_coordonnee*>(it->Const_Grandeur_pointee())->ConteneurCoordonnee_const();
    const Coordonnee M_attendu = s.Position(s.seg.CoorPtInteg(2)(1));
    for (int i = 1; i <= d; ++i) EXPECT_NEAR(M(i), M_attendu(i), 1e-14);
    ++it;
    EXPECT_EQ(*dynamic_cast<Grandeur_scalaire_double*>(it->Grandeur_pointee())->ConteneurDouble(), 0.);
  }
}

// Point values carried to the nodes by the segment's linear extrapolation from its two
// points, added to what the nodes hold; typed quantities the same way.
TEST(ResultatsThermi, TransfertAuxNoeuds)
{
  Segment s(3);
  const List_io<Ddl_enum_etendu> enu = Liste({Ddl_enum_etendu(GRADT2), Ddl_enum_etendu(FLUXD3)});
  Tableau<Tableau<double> > val(2);
  for (int p = 1; p <= 2; ++p) val(p) = s.el.Valeur_multi(true, TEMPS_tdt, enu, p, 11);
  for (int r = 1; r <= 2; ++r)
    for (const Ddl_enum_etendu& e : enu) s.n.tab(r)->AjoutUnDdl_etendu(e);
  s.el.TransfertAjoutAuNoeuds(enu, val, 1);
  s.el.TransfertAjoutAuNoeuds(enu, val, 1);
  const double x1 = s.seg.CoorPtInteg(1)(1), x2 = s.seg.CoorPtInteg(2)(1);
  for (int r = 1; r <= 2; ++r)
  {
    const double xi = r == 1 ? -1. : 1.;
    int k = 0;
    for (const Ddl_enum_etendu& e : enu)
    {
      ++k;
      const double attendu = val(1)(k) + (val(2)(k) - val(1)(k)) * (xi - x1) / (x2 - x1);
      EXPECT_NEAR(s.n.tab(r)->ModifDdl_etendu(e).Valeur(), 2. * attendu, 1e-12) << "noeud " << r << " " << k;
    }
  }
  // typed: the flux of each point, extrapolated the same way
  const Grandeur_coordonnee gc{Coordonnee(3)};
  Tableau<List_io<TypeQuelconque> > tab_liQ(2);
  for (int p = 1; p <= 2; ++p)
  {
    tab_liQ(p).push_back(TypeQuelconque(FLUXD, FLUXD1, gc));
    s.el.Valeurs_Tensorielles(true, TEMPS_tdt, tab_liQ(p), p, 11);
  }
  List_io<TypeQuelconque> travail;
  travail.push_back(TypeQuelconque(FLUXD, FLUXD1, gc));
  for (int r = 1; r <= 2; ++r) s.n.tab(r)->AjoutUnTypeQuelconque(TypeQuelconque(FLUXD, FLUXD1, gc));
  s.el.TransfertAjoutAuNoeuds(tab_liQ, travail, 1);
  auto flux = [&](int p) -> const Coordonnee&
  {
    return dynamic_cast<const Grandeur_coordonnee*>(tab_liQ(p).front().Const_Grandeur_pointee())
        ->ConteneurCoordonnee_const();
  };
  for (int r = 1; r <= 2; ++r)
  {
    const double xi = r == 1 ? -1. : 1.;
    const TypeQuelconque& q = s.n.tab(r)->ModifGrandeur_quelconque(TypeQuelconque_enum_etendu(FLUXD));
    const Coordonnee& c =
        dynamic_cast<const Grandeur_coordonnee*>(q.Const_Grandeur_pointee())->ConteneurCoordonnee_const();
    for (int i = 1; i <= 3; ++i)
      EXPECT_NEAR(c(i), flux(1)(i) + (flux(2)(i) - flux(1)(i)) * (xi - x1) / (x2 - x1), 1e-12) << r << " " << i;
  }
  // a list per point of another count stops
  Tableau<List_io<TypeQuelconque> > un(1);
  un(1).push_back(TypeQuelconque(FLUXD, FLUXD1, gc));
  KV_EXPECT_STOP(
      s.el.TransfertAjoutAuNoeuds(un, travail, 1),
      "\n erreur de dimension, la taille de tab_liQ= 1 n'est pas egale  au nombre de pt_d'integ de l'element : 2"
      "\n ElemThermi::TransfertAjoutAuNoeuds(... ");
}

// The names offered: in space TEMP, the three flux, gradient and rate components, the
// three norms, ERREUR once an error exists, then X3, X2, X1; the vectors and the
// particular quantities; nothing accumulated at the nodes.
TEST(ResultatsThermi, Listes)
{
  Segment s(3);
  auto noms = [&]
  {
    std::string t;
    for (const Ddl_enum_etendu& e : s.el.Les_type_de_ddl_internes(true)) t += e.Nom_plein() + " ";
    return t;
  };
  EXPECT_EQ(noms(),
            "TEMP FLUXD1 FLUXD2 FLUXD3 GRADT1 GRADT2 GRADT3 DGRADT1 DGRADT2 DGRADT3 norme_gradT norme_DgradT "
            "norme_dens_flux X3 X2 X1 ");
  s.el.Erreur_flux(0.1);
  EXPECT_EQ(noms(),
            "TEMP FLUXD1 FLUXD2 FLUXD3 GRADT1 GRADT2 GRADT3 DGRADT1 DGRADT2 DGRADT3 norme_gradT norme_DgradT "
            "norme_dens_flux ERREUR X3 X2 X1 ");
  std::string evolues;
  for (const TypeQuelconque& q : s.el.Les_type_evolues_internes(true))
    evolues += q.EnuTypeQuelconque().NomPlein() + " ";
  EXPECT_EQ(evolues, "FLUXD GRADT DGRADT POSITION_GEOMETRIQUE ");
  const List_io<TypeQuelconque> part = s.el.Les_types_particuliers_internes(true);
  ASSERT_EQ(part.size(), 1u);
  EXPECT_EQ(part.front().EnuTypeQuelconque().EnumTQ(), VOLUME_ELEMENT);
  List_io<TypeQuelconque> rien;
  EXPECT_EQ(kvtest::CaptureCout([&] { s.el.Accumul_aux_noeuds(List_io<Ddl_enum_etendu>(), rien, 1); }), "");
  KV_EXPECT_STOP(
      s.el.Les_type_quelconque_de_face(true),
      "\n **** méthode  non implantée **** \n List_io <TypeQuelconque> ElemThermi::Les_type_quelconque_de_face(.... ");
}

// The report of a point of a segment in a plane: the positions, then the blocks in the
// one-component form, the global vectors with the plane's two components.
TEST(ResultatsThermi, RapportDesPoints)
{
  Segment s(2);
  Tableau<std::string> tout;
  std::ostringstream os;
  s.el.VarDualSort(os, tout, 1, 1);
  const std::string t = os.str();
  EXPECT_NE(t.find("\n=================== Point d'integration [[[ 2 ]]] =================="), std::string::npos);
  const double g = s.GradTB(1) * 2. / s.L;
  std::ostringstream bloc;
  bloc << "\nDensite de flux dans repere global"
       << "\n       fluxD     " << std::setw(16) << s.lambda * g * s.e(1) << " " << std::setw(16)
       << s.lambda * g * s.e(2) << "\nDensite de flux dans repere local"
       << "\n     fluxDH     " << std::setw(16) << s.el.Points()(1).FluxH()(1) << "\nVitesse du gradient";
  EXPECT_NE(t.find(bloc.str()), std::string::npos) << t;
  std::ostringstream temp;
  temp << "\n Temperature "
       << "\n       temperature     " << std::setw(16) << 31.;
  EXPECT_NE(t.find(temp.str()), std::string::npos) << t;
  // with names asked, only the positions
  Tableau<std::string> un(1, "x");
  std::ostringstream os2;
  s.el.VarDualSort(os2, un, 1, 11);
  EXPECT_EQ(os2.str().find("Temperature"), std::string::npos);
  // a block outside 1..11
  PtIntegThermiInterne& pt = s.el.Points()(1);
  Coordonnee a(2), b(2), c(2);
  double x = 0., y = 0., z = 0., T = 0.;
  const std::string m = kvtest::CaptureCout(
      [&] { s.el.AffDefCont(os, nullptr, pt.GradTB(), a, x, pt.DgradTB(), b, y, pt.FluxH(), c, z, T, 12); });
  EXPECT_EQ(
      m,
      "\nerreur seules les cas de 1 a 11 sont pris en consideration  et non 12\nElemThermi::AffDefCont1D( etc ...\n");
}
