// Point torsor loads: records read, restart form written and read back, spreading of the
// torsor into point forces that keep its resultant and its moment.

#include <gtest/gtest.h>

#include <cmath>
#include <list>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "KvTestSupport.h"
#include "FichierCourbes.h"
#include "LesMaillagesLu.h"
#include "RepertoireTemporaire.h"
#include "blocks/BlocDdlLim.h"
#include "conditions/PTorseurPonct.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "geometry/Util.h"
#include "nodes/Noeud.h"
#include "nodes/ReferenceNE.h"

namespace {

std::string Ecrit(const PTorseurPonct& t)
{
  std::ostringstream os;
  os.precision(17);
  os << t;
  return os.str();
}

PTorseurPonct Relu(const std::string& texte)
{
  std::istringstream is(texte);
  PTorseurPonct t;
  is >> t;
  return t;
}

// A torsor read from one record of a fresh command file.
class Torseur : public ::testing::Test
{
 protected:
  UtilLecture& Enregistrement(const std::string& ligne)
  {
    RepertoireTemporaire::Ecrire("torseur.info", ligne + "\n");
    lec = Lecteur("torseur");
    kvtest::CaptureCout([&] { lec->OuvrirFichier(); });
    lec->NouvelleDonnee();
    return *lec;
  }
  PTorseurPonct Lu(const std::string& ligne)
  {
    PTorseurPonct t;
    t.Lecture(Enregistrement(ligne));
    return t;
  }
  ParaGlob para{3};
  RepertoireTemporaire rep;
  std::unique_ptr<UtilLecture> lec;
};

TEST_F(Torseur, RecordsReadAndRestartRoundTrip)
{
  struct Cas
  {
    std::string ligne;
    int type_centre;
  };
  const std::vector<Cas> cas = {
      {"N_haut TORSEUR_PONCT Re= 0 0 -100 Mo= 1 2 3 centre_= 1 2.5 -3", 1},
      {"N_haut TORSEUR_PONCT Re= Fonction_nD_Re: fRe Mo= Fonction_nD_Mo: fMo centre_= Fonction_nD_centre_: fC", 2},
      {"N_haut TORSEUR_PONCT Re= 0 0 -100 Mo= 0 0 0 centre_= centre_noeud_= 7 TEMPS_t", 3},
      {"N_haut TORSEUR_PONCT Re= 0 0 -100 Mo= 0 0 0 centre_= centre_noeud_= nom_mail= cube 7 TEMPS_tdt", 3},
      {"N_haut TORSEUR_PONCT Re= 0 0 -100 Mo= 0 0 0 centre_= centre_gravite_ref_= N_bas TEMPS_0 ECHELLE: 2", 4},
      {"N_haut TORSEUR_PONCT Re= 1 0 0 Mo= 0 0 0 centre_= centre_gravite_ref_= nom_mail= cube N_bas TEMPS_t"
       " Fonction_nD_Poids: fpoids",
       4},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.ligne);
    const PTorseurPonct t = Lu(c.ligne);
    EXPECT_EQ(t.NomRef(), "N_haut");
    EXPECT_EQ(t.Type_centre(), c.type_centre);
    const std::string texte = Ecrit(t);
    const PTorseurPonct r = Relu(texte);
    EXPECT_TRUE(r == t) << texte;
    EXPECT_EQ(Ecrit(r), texte);
  }
  EXPECT_TRUE(Lu(cas[5].ligne).Nom_Ref_pour_Ce() == Deux_String("cube", "N_bas"));
  EXPECT_TRUE(Lu(cas[4].ligne).Nom_Ref_pour_Ce() == Deux_String("", "N_bas"));

  // the restart form, exactly: empty names as "_", the fixed centre carried
  EXPECT_EQ(Ecrit(Lu(cas[0].ligne)),
            "tab_nom 1 N_haut tab_valeur 0 \n TORSEUR_PONCT__Re= " + [] {
              std::ostringstream s;
              s.precision(17);
              s << Coordonnee(0., 0., -100.) << " Mo= " << Coordonnee(1., 2., 3.)
                << " nom_fnD_Re= _  nom_fnD_Mo= _ type_centre= 1 centre_fixe: " << Coordonnee(1., 2.5, -3.)
                << " nom_fnD_poids= _ ";
              return s.str();
            }());
}

// The fixed centre and the time of a node centre come back from the restart form.
TEST_F(Torseur, RestartKeepsCentreAndItsTime)
{
  PTorseurPonct t = Lu("N TORSEUR_PONCT Re= 0 0 0 Mo= 0 0 0 centre_= 1 2 3");
  PTorseurPonct r = Relu(Ecrit(t));
  EXPECT_EQ(r.Centre(), Coordonnee(1., 2., 3.));

  const std::string texte = Ecrit(Lu("N TORSEUR_PONCT Re= 0 0 0 Mo= 0 0 0 centre_= centre_noeud_= 3 TEMPS_tdt"));
  EXPECT_NE(texte.find("num_noeud= 3 temps_Ce= TEMPS_tdt"), std::string::npos) << texte;
  EXPECT_TRUE(Relu(texte) == Lu("N TORSEUR_PONCT Re= 0 0 0 Mo= 0 0 0 centre_= centre_noeud_= 3 TEMPS_tdt"));
  EXPECT_FALSE(Relu(texte) == Lu("N TORSEUR_PONCT Re= 0 0 0 Mo= 0 0 0 centre_= centre_noeud_= 3 TEMPS_0"));
}

TEST_F(Torseur, BadRecordsRefused)
{
  struct Cas
  {
    std::string ligne;
    bool exception;  // reading error, else a stop of the run
    std::string message;
  };
  const std::vector<Cas> cas = {
      {"N TORSEUR_PONCT Re= 0 x 1 Mo= 0 0 0 centre_= 0 0 0", true, "on a lu: \"x\""},
      {"N TORSEUR_PONCT Re= 0 0 1 Mo= 0 0 0 centre_= 0 0 O", true, "on a lu: \"O\""},
      {"N TORSEUR_PONCT Re= 0 0 1 centre_= 0 0 0", false, "erreur en lecture du mot cle Mo="},
      {"N PONCTUELLE Re= 0 0 1 Mo= 0 0 0 centre_= 0 0 0", false, "erreur en lecture du mot cle TORSEUR_PONCT"},
      {"N TORSEUR_PONCT Re= 0 0 1 Mo= 0 0 0 centre_= centre_noeud_= trois TEMPS_0", true,
       "numero de noeud, on a lu: \"trois\""},
      {"N TORSEUR_PONCT Re= 0 0 1 Mo= 0 0 0 centre_= centre_noeud_= 3 TEMPS_X", false, "nom du temps TEMPS_X inconnu"},
      {"N TORSEUR_PONCT Re= Fonction_nD_Re:f Mo= 0 0 0 centre_= 0 0 0", true,
       "erreur en lecture d'un nombre, on a lu: \"Fonction_nD_Re:f\""},
      {"N TORSEUR_PONCT Re= Fonction_nD_Re:", true,
       "erreur de syntaxe en lecture du nom de la fonction nD pour la resultante"},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.ligne);
    PTorseurPonct t;
    UtilLecture& l = Enregistrement(c.ligne);
    if (c.exception)
      KV_EXPECT_EXCEPTION(t.Lecture(l), UtilLecture::ErrNouvelleDonnee, c.message);
    else
      KV_EXPECT_STOP(t.Lecture(l), c.message);
  }
}

// Spreading with a fixed centre at the origin, positions given directly.
TEST_F(Torseur, SpreadingEdgeCases)
{
  Tableau<Coordonnee> F;
  // four corners of a square centred on C: a quarter of Re each
  PTorseurPonct carre = Lu("N TORSEUR_PONCT Re= 0 0 -100 Mo= 0 0 0 centre_= 0 0 0");
  Tableau<Coordonnee> P(4);
  P(1) = Coordonnee(1., 1., 0.);
  P(2) = Coordonnee(-1., 1., 0.);
  P(3) = Coordonnee(-1., -1., 0.);
  P(4) = Coordonnee(1., -1., 0.);
  carre.Force(P, F);
  ASSERT_EQ(F.Taille(), 4);
  for (int k = 1; k <= 4; ++k)
    EXPECT_EQ(F(k), Coordonnee(0., 0., -25.));

  // a pure moment on two nodes
  PTorseurPonct couple = Lu("N TORSEUR_PONCT Re= 0 0 0 Mo= 0 0 2 centre_= 0 0 0");
  Tableau<Coordonnee> deux(2);
  deux(1) = Coordonnee(1., 0., 0.);
  deux(2) = Coordonnee(-1., 0., 0.);
  couple.Force(deux, F);
  ASSERT_EQ(F.Taille(), 2);
  EXPECT_EQ(F(1), Coordonnee(0., 1., 0.));
  EXPECT_EQ(F(2), Coordonnee(0., -1., 0.));

  // one node at the centre takes Re; one node away from it cannot carry the moment
  PTorseurPonct seul = Lu("N TORSEUR_PONCT Re= 0 0 -100 Mo= 0 0 0 centre_= 1 1 1");
  Tableau<Coordonnee> un(1, Coordonnee(1., 1., 1.));
  seul.Force(un, F);
  ASSERT_EQ(F.Taille(), 1);
  EXPECT_EQ(F(1), Coordonnee(0., 0., -100.));
  un(1) = Coordonnee(2., 1., 1.);
  KV_EXPECT_STOP(seul.Force(un, F), "ici il n'y a qu'un point, et le moment en se point n'est pas nul");

  // every node on the axis of the moment: no quadratic moment
  Tableau<Coordonnee> axe(2);
  axe(1) = Coordonnee(0., 0., 1.);
  axe(2) = Coordonnee(0., 0., -1.);
  KV_EXPECT_STOP(couple.Force(axe, F), "le moment quadratique est nul");
}

// The forces carry the resultant and the moment exactly whatever the plane of the nodes:
// planes of several orientations, 3 to 9 nodes, a centre given and the centroid; a cloud
// off any plane; nodes on one line, with a moment normal to it.
TEST_F(Torseur, SpreadingKeepsResultantAndMomentInAnyPlane)
{
  const double Re[3] = {1., -2., 0.5}, Mo[3] = {0.4, 0.7, -0.2};
  // rotation about the unit axis (ax, ay, az) by the angle t
  auto tourne = [](const double axe[3], double t, const double x[3], double y[3]) {
    const double n = std::sqrt(axe[0] * axe[0] + axe[1] * axe[1] + axe[2] * axe[2]);
    const double k[3] = {axe[0] / n, axe[1] / n, axe[2] / n};
    const double c = std::cos(t), sn = std::sin(t), kx = k[0] * x[0] + k[1] * x[1] + k[2] * x[2];
    const double kvx[3] = {k[1] * x[2] - k[2] * x[1], k[2] * x[0] - k[0] * x[2], k[0] * x[1] - k[1] * x[0]};
    for (int i = 0; i < 3; ++i) y[i] = x[i] * c + kvx[i] * sn + k[i] * kx * (1. - c);
  };
  struct Plan
  {
    const char* nom;
    double axe[3];
    double angle;
  };
  const Plan plans[] = {{"z = 0", {0., 0., 1.}, 0.},
                        {"incline sur x", {1., 0., 0.}, 0.6},
                        {"incline sur x et y", {1., 1., 0.}, 0.9},
                        {"presque vertical", {0.3, -1., 0.2}, 1.4},
                        {"vertical", {0., 1., 0.}, M_PI / 2.}};
  for (const Plan& pl : plans)
    for (int n = 3; n <= 9; ++n)
      for (const bool centroide : {false, true})
      {
        SCOPED_TRACE(std::string(pl.nom) + ", " + std::to_string(n) + " noeuds" +
                     (centroide ? ", centre au centroide" : ", centre donne"));
        Tableau<Coordonnee> P(n);
        double G[3] = {0., 0., 0.};
        for (int k = 1; k <= n; ++k)
        {
          // an irregular polygon of the plane, carried to its place
          const double t = 2. * M_PI * (k - 1) / n + 0.3 * std::sin(1.7 * k);
          const double r = 1. + 0.4 * std::cos(2.3 * k);
          const double x[3] = {r * std::cos(t), 0.6 * r * std::sin(t), 0.};
          double y[3];
          tourne(pl.axe, pl.angle, x, y);
          P(k) = Coordonnee(y[0] + 2., y[1] - 1., y[2] + 0.5);
          for (int i = 0; i < 3; ++i) G[i] += P(k)(i + 1) / n;
        }
        const double C[3] = {centroide ? G[0] : 0.3, centroide ? G[1] : -0.2, centroide ? G[2] : 0.7};
        std::ostringstream ligne;
        ligne.precision(17);
        ligne << "N TORSEUR_PONCT Re= " << Re[0] << " " << Re[1] << " " << Re[2] << " Mo= " << Mo[0] << " " << Mo[1]
              << " " << Mo[2] << " centre_= " << C[0] << " " << C[1] << " " << C[2];
        PTorseurPonct t = Lu(ligne.str());
        Tableau<Coordonnee> F;
        t.Force(P, F);
        ASSERT_EQ(F.Taille(), n);
        Coordonnee somme(3), moment(3);
        const Coordonnee centre(C[0], C[1], C[2]);
        for (int k = 1; k <= n; ++k)
        {
          somme += F(k);
          moment += Util::ProdVec_coor(P(k) - centre, F(k));
        }
        for (int i = 1; i <= 3; ++i)
        {
          EXPECT_NEAR(somme(i), Re[i - 1], 1e-12) << i;
          EXPECT_NEAR(moment(i), Mo[i - 1], 1e-12) << i;
        }
      }

  // a cloud off any plane, and nodes on one line carrying a moment normal to it
  PTorseurPonct t = Lu("N TORSEUR_PONCT Re= 0 1 0 Mo= 0.5 -0.25 2 centre_= 0 0 0");
  Tableau<Coordonnee> nuage(5);
  nuage(1) = Coordonnee(1., 0., 0.);
  nuage(2) = Coordonnee(0., 2., 0.3);
  nuage(3) = Coordonnee(-1., 0.5, 1.);
  nuage(4) = Coordonnee(0.2, -1., -0.7);
  nuage(5) = Coordonnee(0.4, 0.1, 2.);
  Tableau<Coordonnee> ligne(3);
  ligne(1) = Coordonnee(0., 0., 0.);
  ligne(2) = Coordonnee(1., 1., 1.);
  ligne(3) = Coordonnee(3., 3., 3.);
  PTorseurPonct normal = Lu("N TORSEUR_PONCT Re= 0 0 0 Mo= 1 -1 0 centre_= 0 0 0");
  for (auto cas : {std::make_pair(&t, &nuage), std::make_pair(&normal, &ligne)})
  {
    Tableau<Coordonnee> F;
    cas.first->Force(*cas.second, F);
    Coordonnee somme(3), moment(3);
    for (int k = 1; k <= cas.second->Taille(); ++k)
    {
      somme += F(k);
      moment += Util::ProdVec_coor((*cas.second)(k), F(k));
    }
    const Coordonnee re = cas.first == &t ? Coordonnee(0., 1., 0.) : Coordonnee(0., 0., 0.);
    const Coordonnee mo = cas.first == &t ? Coordonnee(0.5, -0.25, 2.) : Coordonnee(1., -1., 0.);
    for (int i = 1; i <= 3; ++i)
    {
      EXPECT_NEAR(somme(i), re(i), 1e-12) << i;
      EXPECT_NEAR(moment(i), mo(i), 1e-12) << i;
    }
  }
  // on that line a moment along it cannot be carried
  PTorseurPonct axial = Lu("N TORSEUR_PONCT Re= 0 0 0 Mo= 1 1 1 centre_= 0 0 0");
  Tableau<Coordonnee> F;
  KV_EXPECT_STOP(axial.Force(ligne, F), "le moment quadratique est nul");
}

// Nodes on one line at first, moved off it and turned a little: the forces still sum to Re,
// carry the moment normal to the current line, and stay of the size of the torsor; the part
// along the line the motion adds is left out (a warning once it passes 1e-3 of the scale).
// The centre is the nodes' initial centroid.
// A moment along the initial line is refused however the nodes have moved.
TEST_F(Torseur, AlignedNodesThatMoveCarryTheMomentAcrossTheirLine)
{
  struct Ligne
  {
    const char* nom;
    std::vector<Coordonnee> P0;
    Coordonnee Mo;  // normal to the line
  };
  const std::vector<Ligne> lignes = {
      {"trois noeuds sur x", {Coordonnee(0., 1., 1.), Coordonnee(0.5, 1., 1.), Coordonnee(1., 1., 1.)},
       Coordonnee(0., 1., -1.)},
      {"deux noeuds sur z", {Coordonnee(0.5, 1., 0.5), Coordonnee(0.5, 1., 1.)}, Coordonnee(0.5, 1., 0.)},
      {"cinq noeuds sur une diagonale, inegalement espaces",
       {Coordonnee(0., 0., 0.), Coordonnee(0.1, 0.2, 0.3), Coordonnee(0.5, 1., 1.5), Coordonnee(0.6, 1.2, 1.8),
        Coordonnee(1., 2., 3.)},
       Coordonnee(2., -1., 0.)}};
  const Coordonnee Re(0.3, 1., 2.);
  // (size of the motion off the line, warning expected)
  const std::pair<double, bool> mouvements[] = {{0., false}, {1.e-9, false}, {1.e-5, false}, {1.e-1, true}};
  for (const Ligne& l : lignes)
    for (const auto& mvt : mouvements)
    {
      const double h = mvt.first;
      SCOPED_TRACE(std::string(l.nom) + ", mouvement " + std::to_string(h));
      const int n = static_cast<int>(l.P0.size());
      Tableau<Coordonnee> P0(n), P(n);
      Coordonnee C(3);  // the initial centroid: Re passes through the line
      for (int k = 1; k <= n; ++k) C += l.P0[k - 1] / n;
      for (int k = 1; k <= n; ++k)
      {
        P0(k) = l.P0[k - 1];
        // off the line and turned: each node moved by h in a direction of its own
        P(k) = P0(k) + h * Coordonnee(std::sin(1.3 * k), std::cos(2.1 * k), std::sin(0.7 * k + 1.));
      }
      std::ostringstream ligne;
      ligne.precision(17);
      ligne << "N TORSEUR_PONCT Re= " << Re(1) << " " << Re(2) << " " << Re(3) << " Mo= " << l.Mo(1) << " "
            << l.Mo(2) << " " << l.Mo(3) << " centre_= " << C(1) << " " << C(2) << " " << C(3);
      PTorseurPonct t = Lu(ligne.str());
      Tableau<Coordonnee> F;
      const std::string sortie = kvtest::CaptureCout([&] { t.Force(P, F, &P0); });
      ASSERT_EQ(F.Taille(), n);
      Coordonnee somme(3), moment(3), G(3);
      double taille = 0.;
      for (int k = 1; k <= n; ++k)
      {
        somme += F(k);
        moment += Util::ProdVec_coor(P(k) - C, F(k));
        G += P(k) / n;
        taille = std::max(taille, F(k).Norme());
      }
      // the current line: the axis of the nodes' smallest inertia, close to the farthest node's
      double s = 0.;
      for (int k = 1; k <= n; ++k) s += (P(k) - G) * (P(k) - G);
      const Coordonnee d0 = (P0(n) - P0(1)) / (P0(n) - P0(1)).Norme();
      const double echelle = Re.Norme() + l.Mo.Norme() + Re.Norme() * std::sqrt(s);
      for (int i = 1; i <= 3; ++i) EXPECT_NEAR(somme(i), Re(i), 1e-14 * echelle) << i;
      // the moment left out lies along the line, of the order of the motion times the torsor
      const Coordonnee ecart = moment - l.Mo;
      const double le_long = ecart * d0;
      EXPECT_LE((ecart - le_long * d0).Norme(), 1e-12 * echelle + 4. * h * echelle / std::sqrt(s));
      EXPECT_LE(std::fabs(le_long), 1e-13 * echelle + 4. * h * echelle / std::sqrt(s));
      // no force beyond what the moment across the line needs
      EXPECT_LE(taille, Re.Norme() + 2. * (l.Mo.Norme() + Re.Norme() * std::sqrt(s)) * std::sqrt(n / s));
      EXPECT_EQ(sortie.find("attention: torseur ponctuel") != std::string::npos, mvt.second) << sortie;

      // a moment along the initial line: refused on the initial shape, moved or not
      ligne.str("");
      ligne << "N TORSEUR_PONCT Re= 0 0 0 Mo= " << d0(1) << " " << d0(2) << " " << d0(3) << " centre_= 0 0 0";
      PTorseurPonct axial = Lu(ligne.str());
      KV_EXPECT_STOP(axial.Force(P, F, &P0), "le moment quadratique est nul");
    }
}

// A torsor on the top face of a unit cube: the nodal forces carry its resultant and its
// moment about a centre node of the mesh, resolved by number.
TEST(TorseurMaillage, ForceAndMomentOnTheNodesOfAReference)
{
  Calcul c;
  RepertoireTemporaire::Ecrire("cube.kor", Barre("cube", 1, 0.));
  RepertoireTemporaire::Ecrire("cube.lis", "N_haut 5 6 7 8\n");
  c.Lit("< cube.kor\n< cube.lis\nTYPE_DE_CALCUL\n");

  // G = (0.5, 0.5, 1): the moment left at G is (0, 0, 3), normal to the face
  RepertoireTemporaire::Ecrire("torseur.info",
                               "nom_mail= cube N_haut TORSEUR_PONCT Re= 0 0 -100 Mo= -50 50 3 centre_= centre_noeud_= "
                               "nom_mail= cube 1 TEMPS_0\n"
                               "N_haut TORSEUR_PONCT Re= 1 2 -100 Mo= 4 -5 6 centre_= centre_noeud_= 99 TEMPS_0\n"
                               "nom_mail= cube N_haut TORSEUR_PONCT Re= 1 2 -100 Mo= 4 -5 6 centre_= centre_noeud_= "
                               "nom_mail= autre 1 TEMPS_0\n");
  std::unique_ptr<UtilLecture> lec = Lecteur("torseur");
  kvtest::CaptureCout([&] { lec->OuvrirFichier(); });
  lec->NouvelleDonnee();
  BlocDdlLim<PTorseurPonct> t;
  t.Lecture(*lec);
  ASSERT_TRUE(t.Mise_en_place_noeud_centre(*c.mails));
  EXPECT_EQ(t.Type_centre(), 3);
  EXPECT_EQ(t.Centre(), Coordonnee(0., 0., 0.));

  const ReferenceNE& ref = static_cast<const ReferenceNE&>(c.refs.Trouve("N_haut", 1));
  Tableau<Coordonnee> P(ref.Taille());
  for (int k = 1; k <= ref.Taille(); ++k)
    P(k) = c.mails->Noeud_LesMaille(1, ref.Numero(k)).Coord0();
  Tableau<Coordonnee> F;
  t.Force(P, F);
  ASSERT_EQ(F.Taille(), 4);
  Coordonnee somme(3), moment(3);
  for (int k = 1; k <= 4; ++k)
  {
    somme += F(k);
    moment += Util::ProdVec_coor(P(k), F(k));
  }
  for (int i = 1; i <= 3; ++i)
  {
    EXPECT_NEAR(somme(i), Coordonnee(0., 0., -100.)(i), 1e-12);
    EXPECT_NEAR(moment(i), Coordonnee(-50., 50., 3.)(i), 1e-12);
  }

  // the same nodes as a centre of gravity
  std::list<const Noeud*> noeuds;
  for (int k = 1; k <= ref.Taille(); ++k)
    noeuds.push_back(&c.mails->Noeud_LesMaille(1, ref.Numero(k)));
  PTorseurPonct g(t);
  ASSERT_TRUE(g.Def_tab_noeud_pour_centre(noeuds));
  EXPECT_EQ(g.Type_centre(), 4);
  EXPECT_EQ(g.Centre(), Coordonnee(0.5, 0.5, 1.));

  // a centre node outside the mesh, a mesh that does not exist
  lec->NouvelleDonnee();
  BlocDdlLim<PTorseurPonct> hors;
  hors.Lecture(*lec);
  KV_EXPECT_STOP(hors.Mise_en_place_noeud_centre(*c.mails), "le noeud 99 centre d'un torseur ponctuel n'existe pas");
  lec->NouvelleDonnee();
  BlocDdlLim<PTorseurPonct> autre;
  autre.Lecture(*lec);
  KV_EXPECT_STOP(autre.Mise_en_place_noeud_centre(*c.mails), "le maillage autre du noeud centre");
}

// At reading, on the initial positions of the nodes: a moment that one node, or nodes on
// one line, cannot carry is refused with its reason; what they carry, and a torsor given by
// functions (known only during the calculation), pass.
TEST(TorseurMaillage, MomentNotCarriedRefusedAtReading)
{
  Calcul c;
  RepertoireTemporaire::Ecrire("cube.kor", Barre("cube", 1, 0.));
  RepertoireTemporaire::Ecrire("cube.lis", "N_haut 5 6 7 8\nN_un 5\nN_deux 5 6\n");
  c.Lit("< cube.kor\n< cube.lis\nTYPE_DE_CALCUL\n");
  LesCourbes1D courbes;
  LesFonctions_nD fonctions(&courbes);
  auto position = [&](int n) { return c.mails->Noeud_LesMaille(1, n).Coord0(); };
  const Coordonnee ligne = position(6) - position(5);
  std::ostringstream sur_la_ligne, normal;
  sur_la_ligne << ligne(1) << " " << ligne(2) << " " << ligne(3);
  const Coordonnee n = Util::ProdVec_coor(ligne, Coordonnee(0., 0., 1.));
  normal << n(1) << " " << n(2) << " " << n(3);
  struct Cas
  {
    std::string ref, record, refus;  // refus: a part of the reason, empty when accepted
  };
  const Cas table[] = {
      {"N_haut", "Re= 0 0 -100 Mo= -50 50 3 centre_= centre_noeud_= nom_mail= cube 1 TEMPS_0", ""},
      {"N_un", "Re= 0 0 -1 Mo= 0 0 0 centre_= centre_noeud_= 5 TEMPS_0", ""},
      {"N_un", "Re= 0 0 0 Mo= 0 0 1 centre_= centre_noeud_= 5 TEMPS_0", "ici il n'y a qu'un point"},
      {"N_un", "Re= 1 0 0 Mo= 0 0 0 centre_= 7 7 7", "ici il n'y a qu'un point"},
      {"N_deux", "Re= 0 0 0 Mo= " + sur_la_ligne.str() + " centre_= centre_gravite_ref_= N_deux TEMPS_0",
       "le moment quadratique est nul"},
      {"N_deux", "Re= 0 0 0 Mo= " + normal.str() + " centre_= centre_gravite_ref_= N_deux TEMPS_0", ""},
      {"N_un", "Re= 0 0 0 Mo= Fonction_nD_Mo: f_mo centre_= 0 0 0", ""},
  };
  for (const Cas& k : table)
  {
    SCOPED_TRACE(k.ref + " " + k.record);
    RepertoireTemporaire::Ecrire("torseur.info", k.ref + " TORSEUR_PONCT " + k.record + "\n");
    std::unique_ptr<UtilLecture> lec = Lecteur("torseur");
    kvtest::CaptureCout([&] { lec->OuvrirFichier(); });
    lec->NouvelleDonnee();
    BlocDdlLim<PTorseurPonct> t;
    t.Lecture(*lec);
    const ReferenceNE& ref = static_cast<const ReferenceNE&>(c.refs.Trouve(k.ref, 1));
    Tableau<Coordonnee> P(ref.Taille());
    for (int i = 1; i <= ref.Taille(); ++i) P(i) = position(ref.Numero(i));
    const std::string texte = t.Refus_a_la_lecture(P, *c.mails, c.refs, fonctions);
    if (k.refus.empty())
      EXPECT_EQ(texte, "");
    else
    {
      EXPECT_NE(texte.find("ne peut pas porter le moment de son chargement TORSEUR_PONCT"), std::string::npos)
          << texte;
      EXPECT_NE(texte.find(k.refus), std::string::npos) << texte;
    }
  }
}

}  // namespace

namespace {

// Functions of a torsor: resultant and centre from global values only, a weight of -2
// for every node, and a resultant of the wrong size.
const char* const fonctions_torseur =
    "les_fonctions_nD\n"
    "fRe FONCTION_EXPRESSION_LITTERALE_nD\n  fct= 0, 0, -100\nfin_parametres_fonction_expression_litterale_\n"
    "fC FONCTION_EXPRESSION_LITTERALE_nD\n  fct= 0, 0, 5\nfin_parametres_fonction_expression_litterale_\n"
    "fpoids FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= d\n  un_argument= a\n  un_argument= b\n"
    "  un_argument= c\n  fct= -2+0*(d+a+b+c)\nfin_parametres_fonction_expression_litterale_\n"
    "fscal FONCTION_EXPRESSION_LITTERALE_nD\n  fct= 1\nfin_parametres_fonction_expression_litterale_\n"
    "resultats\n";

TEST_F(Torseur, FunctionsBoundAndEvaluated)
{
  LesCourbes1D courbes;
  LesFonctions_nD fonctions(&courbes);
  {
    FichierCourbes f(fonctions_torseur);
    kvtest::CaptureCout([&] { fonctions.Lecture(*f.lecteur); });
  }
  Tableau<Coordonnee> P(4);
  P(1) = Coordonnee(1., 1., 5.);
  P(2) = Coordonnee(-1., 1., 5.);
  P(3) = Coordonnee(-1., -1., 5.);
  P(4) = Coordonnee(1., -1., 5.);
  Tableau<Coordonnee> F, F_poids;

  PTorseurPonct t = Lu("N TORSEUR_PONCT Re= Fonction_nD_Re: fRe Mo= 0 0 0 centre_= 0 0 0");
  ASSERT_TRUE(t.Mise_en_place_des_fonction_nD(fonctions));
  EXPECT_EQ(t.Resultante(Coordonnee(3)), Coordonnee(0., 0., -100.));
  // a centre function given for a fixed centre makes a function centre
  PTorseurPonct c = Lu("N TORSEUR_PONCT Re= Fonction_nD_Re: fRe Mo= 0 0 0 centre_= Fonction_nD_centre_: fC");
  ASSERT_TRUE(c.Mise_en_place_des_fonction_nD(fonctions));
  EXPECT_EQ(c.Type_centre(), 2);
  EXPECT_EQ(c.Centre(), Coordonnee(0., 0., 5.));
  c.Force(P, F);
  // nodes cannot define a centre already given by a function
  std::string sortie;
  bool ok = true;
  sortie = kvtest::CaptureCout([&] { ok = c.Def_tab_noeud_pour_centre(std::list<const Noeud*>(2, nullptr)); });
  EXPECT_FALSE(ok);
  EXPECT_NE(sortie.find("le centre a deja ete defini comme : fonction nD"), std::string::npos) << sortie;

  // weights of -2 everywhere: the forces of equal weights
  PTorseurPonct p =
      Lu("N TORSEUR_PONCT Re= Fonction_nD_Re: fRe Mo= 0 0 0 centre_= Fonction_nD_centre_: fC Fonction_nD_Poids: fpoids");
  ASSERT_TRUE(p.Mise_en_place_des_fonction_nD(fonctions));
  p.Force(P, F_poids);
  ASSERT_EQ(F_poids.Taille(), 4);
  for (int k = 1; k <= 4; ++k)
  {
    EXPECT_EQ(F_poids(k), F(k));
    EXPECT_EQ(F(k), Coordonnee(0., 0., -25.));
  }

  // a resultant function of one component, a weight function of three
  PTorseurPonct mauvais = Lu("N TORSEUR_PONCT Re= Fonction_nD_Re: fscal Mo= 0 0 0 centre_= 0 0 0");
  KV_EXPECT_STOP(mauvais.Mise_en_place_des_fonction_nD(fonctions),
                 " cas du calcul de la resultante d'un torseur en retour, le nombre de composante1 est different de la "
                 "dimension de l'espace : 3");
  PTorseurPonct poids = Lu("N TORSEUR_PONCT Re= 0 0 0 Mo= 0 0 0 centre_= 0 0 0 Fonction_nD_Poids: fRe");
  KV_EXPECT_STOP(poids.Mise_en_place_des_fonction_nD(fonctions), " est different de 1 ! ");
}

// Weights that vary from node to node: the forces still carry the resultant and the moment
// exactly on nodes of an inclined plane.
TEST_F(Torseur, WeightedSpreadingInAnInclinedPlane)
{
  LesCourbes1D courbes;
  LesFonctions_nD fonctions(&courbes);
  {
    FichierCourbes f("les_fonctions_nD\n"
                     "fpoids FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= d\n  un_argument= a\n"
                     "  un_argument= b\n  un_argument= c\n  fct= 1+d+0.5*a\nfin_parametres_fonction_expression_litterale_\n"
                     "resultats\n");
    kvtest::CaptureCout([&] { fonctions.Lecture(*f.lecteur); });
  }
  PTorseurPonct t = Lu("N TORSEUR_PONCT Re= 0.5 -1 2 Mo= 0.4 0.7 -0.2 centre_= 0.1 0.2 0.3 Fonction_nD_Poids: fpoids");
  ASSERT_TRUE(t.Mise_en_place_des_fonction_nD(fonctions));
  // five nodes of the plane x + 2 y + 3 z = 1
  const double xy[5][2] = {{0., 0.}, {1., 0.}, {1.5, 1.}, {0.3, 1.2}, {-0.8, 0.6}};
  Tableau<Coordonnee> P(5);
  for (int k = 1; k <= 5; ++k)
    P(k) = Coordonnee(xy[k - 1][0], xy[k - 1][1], (1. - xy[k - 1][0] - 2. * xy[k - 1][1]) / 3.);
  Tableau<Coordonnee> F;
  t.Force(P, F);
  ASSERT_EQ(F.Taille(), 5);
  const Coordonnee C(0.1, 0.2, 0.3), Re(0.5, -1., 2.), Mo(0.4, 0.7, -0.2);
  Coordonnee somme(3), moment(3);
  for (int k = 1; k <= 5; ++k)
  {
    somme += F(k);
    moment += Util::ProdVec_coor(P(k) - C, F(k));
  }
  for (int i = 1; i <= 3; ++i)
  {
    EXPECT_NEAR(somme(i), Re(i), 1e-12) << i;
    EXPECT_NEAR(moment(i), Mo(i), 1e-12) << i;
  }
}

}  // namespace
