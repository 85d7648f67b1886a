// Weightings by curves: reading of the curve references and positions, the product of the
// curves at the nodal and point values, the time weighting, binding and checks, copies,
// and the restart records (round trip, damaged words and counts).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>

#include "KvTestSupport.h"
#include "PointThermique.h"
#include "PonderationEssai.h"
#include "containers/List_io.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "functions/courbes/Courbe1D.h"
#include "laws/composed/Ponderation.h"
#include "laws/composed/Ponderation_Consultable.h"
#include "laws/composed/Ponderation_temps.h"
#include "laws/thermal/ThermoDonnee.h"
#include "points/LesPtIntegMecaInterne.h"
#include "points/PtIntegMecaInterne.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurHH.h"

using pondertest::Donnees;
using pondertest::Noms;
using pondertest::Record;
using pondertest::Remplace;

namespace {

// Expected factors are read from the registry curve itself, so the tests do not hard-code the
// coefficients of the shared curves. The result of Trouve is dereferenced directly: the name has
// to be in the registry.
double Val(Donnees& d, const char* courbe, double x) { return d.courbes.Trouve(courbe)->Valeur(x); }

// Record of case 1, the case that writes the restart data. Comparing two of these strings is how
// the tests decide that two weightings hold the same state, inline curve data included.
std::string Ecrit(const Ponderation& p)
{
  return Record([&](std::ostream& s) { p.Ecriture_base_info(s, 1); });
}

}  // namespace

// Four quantities, one curve each, with a nodal value, a strain, a stress invariant and the
// crystallinity in a single product. The curves are taken in the order of the names given to the
// reader.
TEST(Ponderation, ProduitDesCourbesAuxNoeudsEtAuPoint)
{
  thermotest::Probleme pb(0.1);
  // a registry curve, an inline curve (the next word after its data), registry curves
  Donnees d("lin AuxNoeuds_ COURBEPOLYNOMIALE\n debut_coef= 2. 0. 1. fin_coef AuPti_ carre AuPti_ demi AuPti_\n"
            "suite\n");
  Ponderation p;
  kvtest::CaptureCout([&] {
    p.LectureDonneesPonderation(Noms({"TEMP", "def_equivalente", "Spherique_sig", "PROP_CRISTA"}), d.lecteur(),
                                d.courbes);
  });
  // Fatal check, because the lines below index entries 1 to 4 of the tables.
  ASSERT_EQ(p.Const_C_proport().Taille(), 4);
  EXPECT_EQ(p.Const_C_proport()(1), d.courbes.Trouve("lin"));
  // An inline curve carries the name "_", which is also what the restart record writes after
  // "courbe=" to tell it from a registry curve.
  EXPECT_EQ(p.Const_C_proport()(2)->NomCourbe(), "_");
  EXPECT_EQ(p.Const_Valeur_aux_noeuds()(1), true);
  EXPECT_EQ(p.Const_Valeur_aux_noeuds()(4), false);
  EXPECT_EQ(p.Const_Type_grandeur()(2), Ddl_enum_etendu("def_equivalente"));
  p.Verif_complet();

  // 20 is the nodal value at t and 25 the one at t+dt: the two products below differ by that
  // alone.
  thermotest::PointThermique pt(20., 25.);
  LesPtIntegMecaInterne points(1, 3);
  // TEMP is read at the nodes here, so the weighting is bound to the elements' nodes before the
  // product is asked. The other tests that compute a product read their quantities at the point
  // and go without this call.
  kvtest::CaptureCout([&] { p.Activation_donnees(pt.tab, false, points); });
  PtIntegMecaInterne& pti = points(1);
  pti.Deformation_equi()(1) = 0.3;
  pti.SigInvar()(1) = -2.;  // tr sigma: Spherique_sig is its third
  ThermoDonnee dTP;
  dTP.ChangeTauxCrista(0.4);
  // The inline polynomial 2 + 0 x + 1 x^2 gives 2.09 at x = 0.3. The trace -2 gives x = -2/3, so
  // carre is evaluated at a negative abscissa. The tolerance is relative to the product, which
  // therefore has to be positive.
  const double attendu = Val(d, "lin", 25.) * (2. + 0.3 * 0.3) * Val(d, "carre", -2. / 3.) * Val(d, "demi", 0.4);
  // the nodal value is interpolated: round-off
  EXPECT_NEAR(p.CalculPonderMultiplicatif(pti, *pt.def, TEMPS_tdt, dTP), attendu, 1e-12 * attendu);
  // the nodal value at t
  const double a_t = Val(d, "lin", 20.) * (2. + 0.3 * 0.3) * Val(d, "carre", -2. / 3.) * Val(d, "demi", 0.4);
  // TEMPS_t changes the nodal factor, lin(20) in place of lin(25). The strain, stress and
  // crystallinity factors stay as they were.
  EXPECT_NEAR(p.CalculPonderMultiplicatif(pti, *pt.def, TEMPS_t, dTP), a_t, 1e-12 * a_t);
  // without crystallinity its factor is left out, with a message
  ThermoDonnee sans;
  std::string sortie = kvtest::CaptureCout([&] {
    // The expected value is the full product with the crystallinity factor divided out, which
    // requires demi(0.4) to be non-zero. The other three factors must be unchanged.
    const double sans_crista = attendu / Val(d, "demi", 0.4);
    EXPECT_NEAR(p.CalculPonderMultiplicatif(pti, *pt.def, TEMPS_tdt, sans), sans_crista, 1e-12 * sans_crista);
  });
  EXPECT_NE(sortie.find("le taux de cristalinite n'est pas disponible"), std::string::npos) << sortie;
}

// One quantity at a time, so the product reduces to a single curve value and shows which entry of
// the point was read and how it was scaled.
TEST(Ponderation, GrandeursDuPoint)
{
  thermotest::Probleme pb(0.1);
  LesPtIntegMecaInterne points(1, 3);
  // Activation_donnees is not called in this test, so the strain and stress invariants are
  // switched on by hand before they are written.
  points(1).Change_statut_Invariants_deformation(true);
  points(1).Change_statut_Invariants_contrainte(true);
  PtIntegMecaInterne& pti = points(1);
  // Entries 0.1, 0.2, 0.3 and 0.4 are distinct, so reading a neighbouring entry changes the
  // abscissa and the test fails.
  for (int k = 1; k <= 4; ++k) pti.Deformation_equi()(k) = 0.1 * k;
  pti.EpsInvar()(1) = 0.7;
  pti.SigInvar()(1) = 0.9;
  thermotest::PointThermique pt(20., 25.);
  ThermoDonnee dTP;
  struct Cas
  {
    const char* grandeur;
    double x;
  };
  // The rate is entry 4 over the time increment, 0.4 / 0.1 = 4. The spherical quantities are a
  // third of the first invariant; 0.7 for the strain and 0.9 for the stress keep the two apart. No
  // metric is passed here, so Spherique_eps comes from EpsInvar.
  const Cas cas[] = {{"def_equivalente", 0.1},     {"def_duale_mises", 0.2}, {"def_duale_mises_maxi", 0.3},
                     {"vitesse_def_equivalente", 0.4 / 0.1}, {"Spherique_eps", 0.7 / 3.},
                     {"Spherique_sig", 0.9 / 3.}};
  for (const Cas& c : cas)
  {
    // A new reader for each case, since reading the curve consumes the record.
    Donnees d("lin AuPti_\n");
    Ponderation p;
    p.LectureDonneesPonderation(Noms({c.grandeur}), d.lecteur(), d.courbes);
    EXPECT_DOUBLE_EQ(p.CalculPonderMultiplicatif(pti, *pt.def, TEMPS_tdt, dTP), Val(d, "lin", c.x)) << c.grandeur;
  }
  // a zero increment of time: the rate is entry 4 times 1e16
  pb.algo.Modif_temps(1., 0.);
  Donnees d("lin AuPti_\n");
  Ponderation p;
  p.LectureDonneesPonderation(Noms({"vitesse_def_equivalente"}), d.lecteur(), d.courbes);
  EXPECT_DOUBLE_EQ(p.CalculPonderMultiplicatif(pti, *pt.def, TEMPS_tdt, dTP), Val(d, "lin", 0.4 * ConstMath::tresgrand));
  // a quantity the point does not give is left out with its message; no factor gives 1
  Donnees d2("lin AuPti_\n");
  Ponderation q;
  q.LectureDonneesPonderation(Noms({"TEMP"}), d2.lecteur(), d2.courbes);
  // The product starts from 1 and its single factor is skipped, so the result is exactly 1 and is
  // compared without tolerance.
  std::string sortie = kvtest::CaptureCout([&] { EXPECT_EQ(q.CalculPonderMultiplicatif(pti, *pt.def, TEMPS_tdt, dTP), 1.); });
  EXPECT_NE(sortie.find(" pour l'instant au point d'integration ! "), std::string::npos) << sortie;
  // A weighting that has read nothing is neutral: it returns 1 and needs no binding.
  EXPECT_EQ(Ponderation().CalculPonderMultiplicatif(pti, *pt.def, TEMPS_tdt, dTP), 1.);
}

// Spherique_eps with the metric at t+dt: tr(g^ij eps_ij)/3, the strain across the plane
// added at a plane point only; the 3D point of a plane-stress wrapper (a plane or line
// metric) has each covariant component beyond it, 1/2 (l^2 - 1), mixed by its stretch: / l^2.
TEST(Ponderation, SpheriqueEpsDeLaMetrique)
{
  thermotest::Probleme pb(0.1);
  struct Cas
  {
    // dim is the dimension of the point's strain tensor and dim_g that of the metric; they differ
    // for the point inside a plane-stress wrapper. e33 is the strain across the plane handed to
    // the computation, attendu the abscissa the curve must receive.
    int dim, dim_g;
    double e33;
    double attendu;
  };
  // eps = [[0.02, 0.01, 0], [0.01, -0.01, 0], [0, 0, 0.03]] (plane: its 2 x 2 block),
  // g^ij = diag(0.8, 1.25, 0.5) plus g^12 = 0.1: tr = 0.016 - 0.0125 + 2 * 0.001 (+ 0.015 in 3D)
  const double plan = 0.016 - 0.0125 + 0.002;
  // In 3D, (0.0055 + 0.015) / 3, and e33 = -0.004 changes nothing. In the plane, (0.0055 - 0.004)
  // / 3 = 0.0005. With a plane metric at a 3D point, l^2 = 1 + 2 * 0.03 = 1.06, so the third
  // direction adds 0.03 / 1.06. With a line metric, direction 2 also lies outside it: l^2 = 1 -
  // 0.02 = 0.98 adds -0.01 / 0.98, and the shear term drops out since g^12 does not exist.
  const Cas cas[] = {{3, 3, 0., (plan + 0.015) / 3.},          {3, 3, -0.004, (plan + 0.015) / 3.},
                     {2, 2, -0.004, (plan - 0.004) / 3.},       {2, 2, 0., plan / 3.},
                     {3, 2, -0.004, (plan + 0.03 / 1.06) / 3.},
                     {3, 1, -0.004, (0.016 - 0.01 / 0.98 + 0.03 / 1.06) / 3.}};
  for (const Cas& c : cas)
  {
    LesPtIntegMecaInterne points(1, c.dim);
    points(1).Change_statut_Invariants_deformation(true);
    PtIntegMecaInterne& pti = points(1);
    pti.EpsInvar()(1) = 5.;  // not read when the metric is given
    TenseurBB& eps = pti.EpsBB();
    eps.Coor(1, 1) = 0.02;
    // Set once, yet the expected trace counts the 12 term twice (2 * 0.001): the strain and the
    // metric are both held as symmetric tensors.
    eps.Coor(1, 2) = 0.01;
    eps.Coor(2, 2) = -0.01;
    // A plane tensor has no component 33; there the strain across the plane arrives through e33.
    if (c.dim == 3) eps.Coor(3, 3) = 0.03;
    // The factory hands over a tensor that has to be deleted, hence the unique_ptr; the weighting
    // gets a plain pointer for the duration of the call. Components left unset below count as 0 in
    // the expected traces.
    std::unique_ptr<TenseurHH> g(NevezTenseurHH(c.dim_g, 0.));
    g->Coor(1, 1) = 0.8;
    if (c.dim_g > 1)
    {
      g->Coor(2, 2) = 1.25;
      g->Coor(1, 2) = 0.1;
    }
    if (c.dim_g == 3) g->Coor(3, 3) = 0.5;
    thermotest::PointThermique pt(20., 25.);
    ThermoDonnee dTP;
    Donnees d("lin AuPti_\n");
    Ponderation p;
    p.LectureDonneesPonderation(Noms({"Spherique_eps"}), d.lecteur(), d.courbes);
    const double v = Val(d, "lin", c.attendu);
    // The tolerance is absolute while the curve value stays below 1 in size and relative above
    // that. The trace is summed in another order than in the table, so exact equality cannot be
    // asked.
    EXPECT_NEAR(p.CalculPonderMultiplicatif(pti, *pt.def, TEMPS_tdt, dTP, g.get(), c.e33), v,
                1e-14 * std::max(1., std::fabs(v)))
        << c.dim << " " << c.dim_g << " " << c.e33;
  }
}

// The quantities keep their order while the two curves change places. After that come the refusals
// of a wrong position word, in the full reader and in the single-curve reader.
TEST(Ponderation, OrdreIndifferentEtPositionRefusee)
{
  thermotest::Probleme pb;
  LesPtIntegMecaInterne points(1, 3);
  points(1).Deformation_equi()(1) = 0.3;
  points(1).Deformation_equi()(2) = 0.6;
  thermotest::PointThermique pt(20., 25.);
  ThermoDonnee dTP;
  for (const char* bloc : {"demi AuPti_ quatre AuPti_\n", "quatre AuPti_ demi AuPti_\n"})
  {
    Donnees d(bloc);
    Ponderation p;
    p.LectureDonneesPonderation(Noms({"def_equivalente", "def_duale_mises"}), d.lecteur(), d.courbes);
    // First demi(0.3) * quatre(0.6), then quatre(0.3) * demi(0.6): both must give 2, so neither
    // the order of the factors nor the pairing matters for these curves.
    EXPECT_DOUBLE_EQ(p.CalculPonderMultiplicatif(points(1), *pt.def, TEMPS_tdt, dTP), 2.) << bloc;
  }
  // AuNoeud_ is close to AuxNoeuds_ but not equal to it: the position word must match exactly. The
  // first quantity is read normally, so the message has to name the second one.
  Donnees d("demi AuPti_ quatre AuNoeud_\n");
  Ponderation p;
  KV_EXPECT_EXCEPTION(p.LectureDonneesPonderation(Noms({"def_equivalente", "def_duale_mises"}), d.lecteur(), d.courbes),
                      UtilLecture::ErrNouvelleDonnee,
                      "\n erreur en lecture, de positionnement de la grandeur: def_duale_mises qui doit etre AuxNoeuds_ "
                      "ou AuPti_  et on a  luAuNoeud_ qui n'est pas acceptable  ");
  Donnees d1("demi AuxNoeud\n");
  Ponderation p1;  // destroyed before the registry whose curves it holds
  // The single-curve reader takes the quantity as an argument and throws the same exception type,
  // with its own name in the message.
  KV_EXPECT_EXCEPTION(p1.LectureDonneesPonderation_uneCourbe(Ddl_enum_etendu("def_equivalente"), d1.lecteur(), d1.courbes),
                      UtilLecture::ErrNouvelleDonnee, "Ponderation::LectureDonneesPonderation_uneCourbe(...");
}

// Ownership is the thread here: an inline curve belongs to the weighting that read it, while a
// registry curve is shared by pointer and stays the registry's.
TEST(Ponderation, RelectureCopieEtControles)
{
  thermotest::Probleme pb;
  Donnees d("COURBEPOLYNOMIALE\n debut_coef= 1. 1. fin_coef AuPti_ lin AuPti_\nlin AuPti_\n");
  Ponderation p;
  // The inline curve is 1 + x. The last "lin AuPti_" record is left unread for the second reading
  // below.
  p.LectureDonneesPonderation(Noms({"def_equivalente", "Spherique_eps"}), d.lecteur(), d.courbes);
  // a copy owns its own inline curve; destroying it leaves the first one usable
  {
    Ponderation c(p);
    // Different pointers for the inline curve, the same pointer for the registry curve. If the
    // inline pointer were shared, both destructors would delete it.
    EXPECT_NE(c.Const_C_proport()(1), p.Const_C_proport()(1));
    EXPECT_EQ(c.Const_C_proport()(2), p.Const_C_proport()(2));
    Ponderation e;
    // Assignment has to duplicate the inline curve just as the copy constructor does.
    e = c;
    EXPECT_NE(e.Const_C_proport()(1), c.Const_C_proport()(1));
  }
  // 1 + 2 = 3, evaluated after c and e have gone out of scope: it would read freed memory if they
  // had shared the curve.
  EXPECT_DOUBLE_EQ(p.Const_C_proport()(1)->Valeur(2.), 3.);
  // reading again with another number of quantities deletes the inline curve (the
  // sanitizer sees a leak otherwise)
  d.f.lecteur->NouvelleDonnee();
  // The reader has moved on to the record "lin AuPti_", and the tables go from two quantities to
  // one. Entry 1 changes from an inline curve to a registry one.
  p.LectureDonneesPonderation(Noms({"def_equivalente"}), d.lecteur(), d.courbes);
  EXPECT_EQ(p.Const_C_proport()(1), d.courbes.Trouve("lin"));
  // binding by name; a missing name stops
  p.C_proport()(1) = nullptr;
  // Only the pointer was cleared. The curve name kept from the reading is what the registry is
  // searched with.
  p.Affectation_fonctions(d.courbes);
  EXPECT_EQ(p.Const_C_proport()(1), d.courbes.Trouve("lin"));
  Ponderation q(p);
  // The record is altered so that it names a curve the registry lacks. Reading and binding are
  // both inside the block, so the stop is accepted from either of them.
  KV_EXPECT_STOP(
      {
        Ponderation r;
        std::istringstream s(Remplace(Ecrit(q), "nom_courbes Tableau :taille= 1 lin", "nom_courbes Tableau :taille= 1 absente"));
        r.Lecture_base_info(s, 1, d.courbes);
        r.Affectation_fonctions(d.courbes);
      },
      "\n on ne trouve pas la courbe absente il vaut mieux s'arreter !! car il manque des donnees ");
  // checks
  Ponderation v;
  // Tables sized by hand, with no curve set: this is the incomplete state that the checks must
  // catch. Each correction below lets the next check speak, so the sequence also fixes the order
  // of the checks in Verif_complet.
  v.Type_grandeur().Change_taille(1);
  v.C_proport().Change_taille(1);
  KV_EXPECT_STOP(v.Verif_complet(), "\n **** erreur1 Ponderation::Verif_complet(...\n la fonction 1 n'est pas definie");
  v.C_proport()(1) = d.courbes.Trouve("lin");
  // The curve is now set, but the table of positions is still empty while there is one quantity.
  KV_EXPECT_STOP(v.Verif_complet(), "\n **** erreur2 Ponderation::Verif_complet(...\n le nombre de grandeur 1 est different");
  v.Valeur_aux_noeuds().Change_taille(1);
  KV_EXPECT_STOP(v.Verif_complet(), "\n **** erreur4 Ponderation::Verif_complet(...");
}

// The record holds one inline curve, written with its data, and one registry curve, written by
// name. Reading must rebuild the first and find the second again.
TEST(Ponderation, RepriseAllerRetourEtRecordsAbimes)
{
  thermotest::Probleme pb;
  Donnees d("COURBEPOLYNOMIALE\n debut_coef= 1. 1. fin_coef AuPti_ lin AuxNoeuds_\n");
  Ponderation p;
  p.LectureDonneesPonderation(Noms({"def_equivalente", "TEMP"}), d.lecteur(), d.courbes);
  const std::string rec = Ecrit(p);
  Ponderation relue;
  std::istringstream s(rec);
  relue.Lecture_base_info(s, 1, d.courbes);
  // Equality is judged on the text: writing what was read must give back the same record, word for
  // word.
  EXPECT_EQ(Ecrit(relue), rec);
  EXPECT_EQ(relue.Const_C_proport()(2), d.courbes.Trouve("lin"));
  // The inline curve is rebuilt from the record, so the weighting read back owns a different
  // object from the one written.
  EXPECT_NE(relue.Const_C_proport()(1), p.Const_C_proport()(1));
  // read again into itself: the inline curve is reused
  std::istringstream s2(rec);
  relue.Lecture_base_info(s2, 1, d.courbes);
  // Reading into a weighting already filled replaces its content; entries added to the old ones
  // would lengthen the record.
  EXPECT_EQ(Ecrit(relue), rec);
  // another case writes and reads nothing
  EXPECT_EQ(Record([&](std::ostream& o) { p.Ecriture_base_info(o, 2); }), "");

  // de is the fragment of the good record to replace, par its damaged form, and message the part
  // of the error text that must quote the faulty word.
  struct Cas
  {
    const char* de;
    const char* par;
    const char* message;
  };
  // Counts are refused when negative, when too large although they parse as a number, and when
  // followed by stray characters (2x). The good flags are 0 1, for AuPti_ then AuxNoeuds_; 2 is
  // neither.
  const Cas cas[] = {
      {"Ponderation nom_courbes", "Ponderatio nom_courbes", "on attendait Ponderation, on a lu: (Ponderatio)"},
      {"nom_courbes Tableau :taille= 2", "nom_courbes Tableau :taille= -1", "on a lu: (-1)"},
      {"nom_courbes Tableau :taille= 2", "nom_courbes Tableau :taille= 99999999", "on a lu: (99999999)"},
      {"type_grandeur Tableau :taille= 2", "type_grandeur Tableau :taille= 2x", "on a lu: (2x)"},
      {"type_grandeur Tableau", "type_grandeur Table", "on attendait Tableau, on a lu: (Table)"},
      {"def_equivalente", "def_inconnue", "on attendait une grandeur, on a lu: (def_inconnue)"},
      {"valeur_aux_noeuds Tableau :taille= 2 0 1", "valeur_aux_noeuds Tableau :taille= 2 0 2", "on a lu: (2)"},
      {"courbe= _", "courbes= _", "on attendait pointeur_null ou courbe=, on a lu: (courbes=)"},
  };
  for (const Cas& c : cas)
  {
    const std::string abime = Remplace(rec, c.de, c.par);
    // Guards the table itself: if the format of the record changed and a fragment no longer
    // occurred, the case would test an undamaged record.
    ASSERT_NE(abime, rec) << c.de;
    Ponderation r;
    std::istringstream e(abime);
    KV_EXPECT_STOP(r.Lecture_base_info(e, 1, d.courbes), c.message);
    // The same damage is read again to check the other part of the message, the method's name. It
    // takes a new weighting and a new stream, since the first reading has consumed e.
    KV_EXPECT_STOP(
        {
          Ponderation r2;
          std::istringstream e2(abime);
          r2.Lecture_base_info(e2, 1, d.courbes);
        },
        "\n Ponderation::Lecture_base_info(...");
  }
  // a record cut short
  Ponderation r;
  // The text stops just before the keyword, so the next word read is empty and the message shows
  // it as ().
  std::istringstream coupe(rec.substr(0, rec.find("valeur_aux_noeuds")));
  KV_EXPECT_STOP(r.Lecture_base_info(coupe, 1, d.courbes), "on attendait valeur_aux_noeuds, on a lu: ()");
}

// This weighting has a single curve, taken at the current time: CalculPonder has no argument and
// depends on the global time set through pb.
TEST(Ponderation_temps, ValeurAuTempsCourantEtReprise)
{
  thermotest::Probleme pb(0.1);
  Donnees d("lin\n COURBEPOLYNOMIALE\n debut_coef= 0. 0. 1. fin_coef\nsuite\n");
  Ponderation_temps p;
  // Name held before any reading; it stands for no curve.
  EXPECT_EQ(p.Nom_fonction(), "..");
  p.LectureDonneesPonderation(d.lecteur(), d.courbes);
  EXPECT_EQ(p.C_proport(), d.courbes.Trouve("lin"));
  const double t = ParaGlob::Variables_de_temps()->TempsCourant();
  EXPECT_DOUBLE_EQ(p.CalculPonder(), Val(d, "lin", t));
  pb.algo.Modif_temps(2.5, 0.1);
  // Modif_temps sets the current time to 2.5 with an increment of 0.1. The value follows at once,
  // so the time is looked up at each call and not kept from the reading.
  EXPECT_DOUBLE_EQ(p.CalculPonder(), Val(d, "lin", 2.5));
  // the same name again keeps the curve; an inline curve replaces it
  d.f.lecteur->FlotDebutDonnee();
  // The record "lin" has been rewound to its start, so the same curve name is read a second time.
  p.LectureDonneesPonderation(d.lecteur(), d.courbes);
  d.f.lecteur->NouvelleDonnee();
  p.LectureDonneesPonderation(d.lecteur(), d.courbes);
  // the reader stays on the last record of the curve
  EXPECT_EQ(d.Courant(), "debut_coef= 0. 0. 1. fin_coef");
  EXPECT_EQ(p.C_proport()->NomCourbe(), "_");
  // The inline polynomial is x^2, hence 2.5 * 2.5 = 6.25 at the current time.
  EXPECT_DOUBLE_EQ(p.CalculPonder(), 2.5 * 2.5);
  p.Verif_complet();

  // full record: round trip, a copy is independent
  const auto ecrit = [](const Ponderation_temps& q, bool nom_seul) {
    // nom_seul selects the short record, which carries the curve's name; without it the record
    // also holds what is needed to rebuild an inline curve.
    return Record([&](std::ostream& s) { q.Ecriture_base_info(s, 1, nom_seul); });
  };
  const std::string rec = ecrit(p, false);
  // Starts from a copy, so the reading below falls on a weighting that already owns an inline
  // curve.
  Ponderation_temps relue(p);
  EXPECT_NE(relue.C_proport(), p.C_proport());
  std::istringstream s(rec);
  relue.Lecture_base_info(s, 1, d.courbes);
  EXPECT_EQ(ecrit(relue, false), rec);
  EXPECT_DOUBLE_EQ(relue.CalculPonder(), 2.5 * 2.5);
  // name only: read by the name-only reader, bound later
  Ponderation_temps n;
  n.Nom_fonction() = "lin";
  n.Affectation_fonctions(d.courbes);
  const std::string rec_nom = ecrit(n, true);
  Ponderation_temps nr;
  std::istringstream sn(rec_nom);
  // This overload has no registry to search, so it restores the name and leaves the pointer null.
  // Affectation_fonctions must follow before the weighting can be used, and Verif_complet stops
  // until then.
  nr.Lecture_base_info(sn, 1);
  EXPECT_EQ(nr.Nom_fonction(), "lin");
  EXPECT_EQ(nr.C_proport(), nullptr);
  KV_EXPECT_STOP(nr.Verif_complet(), "\n **** erreur1 Ponderation_temps::Verif_complet(...");
  nr.Affectation_fonctions(d.courbes);
  EXPECT_EQ(nr.C_proport(), d.courbes.Trouve("lin"));
  EXPECT_EQ(ecrit(nr, true), rec_nom);
  nr.Nom_fonction() = "absente";
  // nr still holds lin when its name no longer matches the registry, and the message is not the
  // one given below for a weighting that holds no curve.
  KV_EXPECT_STOP(nr.Affectation_fonctions(d.courbes), "\n **** erreur1 Ponderation_temps::Affectation_fonctions(...");
  Ponderation_temps vide;
  vide.Nom_fonction() = "absente";
  KV_EXPECT_STOP(vide.Affectation_fonctions(d.courbes), "\n on ne trouve pas la courbes absente");
  // damaged records
  for (const auto& c : {std::make_pair(std::string("Ponderation_temps"), std::string("Ponderation_temp")),
                        std::make_pair(std::string("courbe="), std::string("courbe"))})
  {
    Ponderation_temps r;
    std::istringstream e(Remplace(rec, c.first, c.second));
    KV_EXPECT_STOP(r.Lecture_base_info(e, 1, d.courbes), "(" + c.second + ") \n \n Ponderation_temps::Lecture_base_info(...");
  }
  Ponderation_temps r;
  // The stream ends right after the keyword: a missing word has its own message, distinct from
  // that of a wrong word.
  std::istringstream e("\n Ponderation_temps ");
  KV_EXPECT_STOP(r.Lecture_base_info(e, 1), "un mot manque");
}

// Here the tables are filled by hand: quantities and curves are names, and the curve pointers come
// from the binding.
TEST(Ponderation_Consultable, LiaisonControlesEtReprise)
{
  thermotest::Probleme pb;
  Donnees d("suite\n");
  Ponderation_Consultable p;
  p.Nom_grandeur_consultable().Change_taille(2);
  p.Nom_grandeur_consultable()(1) = "energie_cinetique";
  p.Nom_grandeur_consultable()(2) = "temps_courant";
  // Two quantities but no curve name yet: the sizes disagree and the check stops.
  KV_EXPECT_STOP(p.Verif_complet(), "\n **** erreur1 Ponderation_Consultable::Verif_complet(...");
  p.Nom_courbes().Change_taille(2);
  p.Nom_courbes()(1) = "lin";
  p.Nom_courbes()(2) = "demi";
  // Fills the curve table from the names, entry by entry: name 2, demi, must give curve 2.
  p.Affectation_fonctions(d.courbes);
  p.Verif_complet();
  EXPECT_EQ(p.C_proport()(2), d.courbes.Trouve("demi"));
  const std::string rec = Record([&](std::ostream& s) { p.Ecriture_base_info(s, 1); });
  Ponderation_Consultable relue;
  std::istringstream s(rec);
  relue.Lecture_base_info(s, 1, d.courbes);
  EXPECT_EQ(Record([&](std::ostream& o) { relue.Ecriture_base_info(o, 1); }), rec);
  EXPECT_EQ(relue.Nom_grandeur_consultable()(2), "temps_courant");
  // Passes without a call to Affectation_fonctions: the reader that receives the registry has
  // already bound the curves.
  relue.Verif_complet();
  Ponderation_Consultable r;
  std::istringstream e(Remplace(rec, "nb_courbes= 2", "nb_courbes= deux"));
  KV_EXPECT_STOP(r.Lecture_base_info(e, 1, d.courbes), "(deux) \n \n Ponderation_Consultable::Lecture_base_info(...");
  p.Nom_courbes()(2) = "absente";
  // Entry 2 is already bound to demi, but the binding goes by the current name and stops when the
  // registry does not have it.
  KV_EXPECT_STOP(p.Affectation_fonctions(d.courbes), "\n **** erreur1 Ponderation_Consultable::Affectation_fonctions(...");
}
