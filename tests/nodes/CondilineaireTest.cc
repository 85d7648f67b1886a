// The linear-condition record: construction, assembly positions (with the dynamic
// substitution), band width of its couplings, text form and display.

#include <algorithm>
#include <iomanip>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "RepertoireTemporaire.h"
#include "containers/Tableau_liste.h"
#include "nodes/Condilineaire.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "geometry/Coordonnee.h"
#include "nodes/Ddl.h"
#include "nodes/Noeud.h"

namespace {

// A node of mesh `mail` carrying the given degrees of freedom, recorded for assembly
// case 1 with its first position after `debut` (its unknowns are debut+1, debut+2...).
std::unique_ptr<Noeud> NoeudNumerote(int num, int mail, const std::vector<Ddl>& ddl, int debut)
{
  // Tableau counts from 1 and std::vector from 0, hence the shift by one in the copy.
  Tableau<Ddl> t(static_cast<int>(ddl.size()));
  for (int i = 1; i <= t.Taille(); ++i)
    t(i) = ddl[static_cast<std::size_t>(i) - 1];
  auto n = std::make_unique<Noeud>(num, Coordonnee(0., 0., 0.), t, mail);
  // The three calls work on the same assembly case 1, in this order: the case is opened, the
  // active unknowns are ordered in it, then the start is set. With debut = 10, a node carrying
  // free X1 and X2 gets X1 at 11 and X2 at 12.
  n->InitNouveauCasAssemb(1);
  n->Enreg_ordre_variable_ddl_actives(1);
  n->ChangePosiAssemb(debut, 1);
  return n;
}

std::vector<Ddl> Libres(std::initializer_list<Enum_ddl> l)
{
  // The order of the list is kept, and with it the order of the positions the unknowns receive in
  // NoeudNumerote.
  std::vector<Ddl> v;
  for (Enum_ddl e : l)
    v.emplace_back(e, 0., LIBRE);
  return v;
}

Vecteur Vect(std::initializer_list<double> l)
{
  Vecteur v(static_cast<int>(l.size()));
  // The index is raised before the write because Vecteur, like Tableau, starts at 1.
  int i = 0;
  for (double x : l)
    v(++i) = x;
  return v;
}

// An enumerated kind as the array text form writes it.
std::string Kind(const char* nom)
{
  // The name is right-aligned in 13 columns and followed by a space, so "X1" comes out as eleven
  // spaces, X1 and one space. Expected texts built with this helper keep the padding exact.
  std::ostringstream s;
  s << std::setw(13) << nom << " ";
  return s.str();
}

TEST(Condilineaire, ConstructionsEtCopie)
{
  // An empty record still carries an imposed value of 1e16; that number stands until
  // ChangeUk_impose replaces it.
  const Condilineaire vide;
  EXPECT_EQ(vide.Val_Uk_impose(), 1e16);
  EXPECT_EQ(vide.Beta(), 0.);
  EXPECT_EQ(vide.Iddl(), 0);
  EXPECT_EQ(vide.CasAssemb().n, 0);
  EXPECT_EQ(vide.Pt_t().Taille(), 0);
  EXPECT_EQ(vide.Val().Taille(), 0);
  EXPECT_EQ(vide.Tab_Enum().Taille(), 0);
  EXPECT_EQ(vide.TabNoeud().Taille(), 0);

  ParaGlob para(3);
  auto a = NoeudNumerote(1, 1, Libres({X1}), 0);
  auto b = NoeudNumerote(2, 2, Libres({X1}), 1);
  // The short constructor takes kinds and nodes alone. Positions and coefficients stay empty,
  // which is enough for the band width and node number measures tested further down.
  const Condilineaire couplage(Liste({X1, X1}), Liste({a.get(), b.get()}));
  EXPECT_EQ(couplage.Pt_t().Taille(), 0);
  EXPECT_EQ(couplage.Val().Taille(), 0);
  EXPECT_EQ(couplage.Iddl(), 0);
  EXPECT_EQ(couplage.Val_Uk_impose(), 1e16);
  EXPECT_EQ(couplage.Noe(), a.get());

  Condilineaire complete(Liste({X1, X1}), Tableau<int>(2, 4), Vect({1., -1.}), 2.5, 1, Liste({a.get(), b.get()}));
  EXPECT_EQ(complete.Beta(), 2.5);
  EXPECT_EQ(complete.Iddl(), 1);
  EXPECT_EQ(complete.Val_Uk_impose(), 1e16);
  // A copy has its own tables and the same nodes.
  Condilineaire copie(complete);
  // The original is altered after the copy was made, so a table or scalar shared between the two
  // would show up in the checks on the copy.
  complete.Valchange()(1) = 9.;
  complete.BetaChange() = 0.;
  complete.ChangeIddl() = -1;
  complete.ChangeUk_impose(3.);
  EXPECT_EQ(copie.Val()(1), 1.);
  EXPECT_EQ(copie.Beta(), 2.5);
  EXPECT_EQ(copie.Iddl(), 1);
  EXPECT_EQ(copie.Val_Uk_impose(), 1e16);
  EXPECT_EQ(complete.Val_Uk_impose(), 3.);
  // Node pointers are compared by address: the record refers to nodes owned here by the unique_ptr
  // variables, which must outlive it.
  EXPECT_EQ(copie.TabNoeud()(2), b.get());
  // Assigning a smaller record must also shrink the tables: two coefficients become none, and Iddl
  // goes from 1 back to 0.
  copie = couplage;
  EXPECT_EQ(copie.Val().Taille(), 0);
  EXPECT_EQ(copie.Iddl(), 0);
}

TEST(Condilineaire, ChangeTailleGardeLePrefixeEtLesTypes)
{
  Condilineaire c(Liste({X1, X2, X3}), Tableau<int>(3, 7), Vect({1., 2., 3.}), 0., 1, Tableau<Noeud*>());
  // Growing from 3 to 6 keeps entries 1 to 3 and fills 4 to 6 with zeros, in both the positions
  // and the coefficients.
  c.Change_taille(6);
  ASSERT_EQ(c.Pt_t().Taille(), 6);
  ASSERT_EQ(c.Val().Taille(), 6);
  for (int i = 1; i <= 3; ++i)
  {
    EXPECT_EQ(c.Pt_t()(i), 7);
    EXPECT_EQ(c.Val()(i), double(i));
  }
  for (int i = 4; i <= 6; ++i)
  {
    EXPECT_EQ(c.Pt_t()(i), 0);
    EXPECT_EQ(c.Val()(i), 0.);
  }
  // The table of kinds is not resized with the others, so after Change_taille its size can differ
  // from that of the positions: 3 against 6 here.
  EXPECT_EQ(c.Tab_Enum().Taille(), 3);
  c.Change_taille(2);
  EXPECT_EQ(c.Val()(2), 2.);
}

TEST(Condilineaire, PositionsDAssemblageNoeudParNoeud)
{
  ParaGlob para(3);
  auto a = NoeudNumerote(1, 1, Libres({X1, X2}), 0);
  auto b = NoeudNumerote(5, 2, Libres({X1, X2}), 10);
  // The kinds are listed node after node: X2, X1 belong to the first node and X1, X2 to the
  // second. The orders differ on purpose, so that a position taken from the rank in the list
  // instead of from the node would be caught.
  Condilineaire c(Liste({X2, X1, X1, X2}), Tableau<int>(4, 0), Vect({1., 1., 1., 1.}), 0., 2,
                  Liste({a.get(), b.get()}));
  // The call fills the positions, records the case number and returns the record itself, hence the
  // address comparison.
  Condilineaire& r = c.ConditionPourPointeursAssemblage(Nb_assemb(1));
  EXPECT_EQ(&r, &c);
  EXPECT_EQ(c.CasAssemb().n, 1);
  // Node a starts after 0, so X2 is at 2 and X1 at 1; node b starts after 10, so X1 is at 11 and
  // X2 at 12.
  const int attendu[] = {2, 1, 11, 12};
  for (int k = 1; k <= 4; ++k)
    EXPECT_EQ(c.Pt_t()(k), attendu[k - 1]) << k;
}

// A node whose X1 is out of service (not an unknown) and whose acceleration is free.
std::unique_ptr<Noeud> NoeudX1Fixe()
{
  // X1 takes no position because it is out of service, so numbering begins with X2. GAMMA1 is
  // there for the dynamic test, where it stands in for X1.
  std::vector<Ddl> ddl{Ddl(X1, 0., HSLIBRE), Ddl(X2, 0., LIBRE), Ddl(GAMMA1, 0., LIBRE)};
  return NoeudNumerote(3, 1, ddl, 20);  // X2 at 21, GAMMA1 at 22
}

TEST(Condilineaire, EnStatiqueUnDdlSansPositionArreteLeCalcul)
{
  ParaGlob para(3);
  auto n = NoeudX1Fixe();
  // X2 comes first in the list so that one position is already written when X1 fails. The stop
  // therefore leaves a partly filled table, with 21 in its first entry.
  Condilineaire c(Liste({X2, X1}), Tableau<int>(2, 0), Vect({1., 1.}), 0., 1, Liste({n.get()}));
  KV_EXPECT_STOP(c.ConditionPourPointeursAssemblage(Nb_assemb(1)),
                 "\nErreur : ddl X1 inexistant  pour le cas de charge 1\n"
                 "Condilineaire::ConditionPourPointeursAssemblage(.. 3\n");
  EXPECT_EQ(c.Pt_t()(1), 21);  // filled before the stop
}

TEST(Condilineaire, EnDynamiqueLaPositionEstCelleDeLAcceleration)
{
  // The temporary directory has to exist before the command file is written and the reader opened.
  RepertoireTemporaire rep;
  RepertoireTemporaire::Ecrire("calc.info", "TYPE_DE_CALCUL\ndynamique_explicite\n");
  std::unique_ptr<UtilLecture> lec = Lecteur("calc");
  kvtest::CaptureCout([&] { lec->OuvrirFichier(); });
  ParaGlob para(3);
  // The reader is moved to the first record before LecTypeCalcul, which reads the calculation type
  // from it and switches the position lookup to the dynamic rule.
  lec->NouvelleDonnee();
  para.LecTypeCalcul(*lec);
  auto n = NoeudX1Fixe();
  Condilineaire c(Liste({X1, X2}), Tableau<int>(2, 0), Vect({1., 1.}), 0., 1, Liste({n.get()}));
  c.ConditionPourPointeursAssemblage(Nb_assemb(1));
  // X1 is not active in the node, so its position is that of GAMMA1, 22. X2 is active and the node
  // has no GAMMA2, so it keeps its own position, 21.
  EXPECT_EQ(c.Pt_t()(1), 22);
  EXPECT_EQ(c.Pt_t()(2), 21);
  EXPECT_EQ(c.Tab_Enum()(1), X1);  // the kind itself is kept
  // A kind outside the positions family has no such substitute.
  Condilineaire t(Liste({TEMP}), Tableau<int>(1, 0), Vect({1.}), 0., 1, Liste({n.get()}));
  // This node does have an active GAMMA1, which shows that an inactive TEMP does not borrow the
  // position of an acceleration.
  auto avec_temp = NoeudNumerote(4, 1, {Ddl(TEMP, 0., HSLIBRE), Ddl(GAMMA1, 0., LIBRE)}, 0);
  t.ChangeTabNoeud(Liste({avec_temp.get()}));
  KV_EXPECT_STOP(t.ConditionPourPointeursAssemblage(Nb_assemb(1)), "\nErreur : ddl TEMP inexistant ");
}

TEST(Condilineaire, EcartMaxiDesNumerosDeNoeuds)
{
  ParaGlob para(3);
  auto a = NoeudNumerote(7, 1, Libres({X1}), 0);
  auto b = NoeudNumerote(3, 1, Libres({X1}), 1);
  auto c = NoeudNumerote(12, 2, Libres({X1}), 2);
  // The measure is the largest number minus the smallest over the nodes, 12 - 3 = 9. Starting from
  // the first node, 7, would give 5. The mesh plays no part: node 12 belongs to another mesh.
  EXPECT_EQ(Condilineaire(Liste({X1, X1, X1}), Liste({a.get(), b.get(), c.get()})).DiffMaxiNumeroNoeud(), 9);
  EXPECT_EQ(Condilineaire(Liste({X1}), Liste({c.get()})).DiffMaxiNumeroNoeud(), 0);
}

TEST(Condilineaire, LargeurDeBandeDesCouplagesDuPremierNoeud)
{
  ParaGlob para(3);
  struct Cas
  {
    int p1, n1, p2, n2, demi, total;
  };
  // First position of each node (its unknowns follow), its active count, then the
  // measure: start distance plus the active count of the later node.
  const Cas cas[] = {{100, 3, 10, 3, 93, 186}, {10, 3, 100, 2, 92, 184}, {5, 1, 5, 2, 1, 2}};
  const std::vector<Ddl> ddl3 = Libres({X1, X2, X3}), ddl2 = Libres({X1, X2}), ddl1 = Libres({X1});
  // Picks the list of free unknowns whose length is the active count wanted by the case.
  auto ddl = [&](int n) { return n == 3 ? ddl3 : (n == 2 ? ddl2 : ddl1); };
  for (const Cas& k : cas)
  {
    auto a = NoeudNumerote(1, 1, ddl(k.n1), k.p1);
    auto b = NoeudNumerote(2, 1, ddl(k.n2), k.p2);
    const Condilineaire c(Liste({X1, X1}), Liste({a.get(), b.get()}));
    int demi = 0, total = 0;
    c.Largeur_Bande(demi, total, Nb_assemb(1));
    // First case: starts 100 and 10 are 90 apart, and the later node is the first one with 3
    // unknowns, so 93. Second case: 90 plus the 2 unknowns of the second node, so 92. With equal
    // starts the distance is 0 and the first node's count is used, giving 1. The full width is
    // twice the half width.
    EXPECT_EQ(demi, k.demi) << k.p1;
    EXPECT_EQ(total, k.total) << k.p1;
    // Only ever raised.
    demi = 500;
    // The two widths are raised independently: 500 stays while 7 becomes 186 or 184 in the first
    // two cases. In the last one 2 * 1 = 2 is below 7, which is kept.
    total = 7;
    c.Largeur_Bande(demi, total, Nb_assemb(1));
    EXPECT_EQ(demi, 500);
    EXPECT_EQ(total, std::max(7, 2 * k.demi));
  }
  // Only the pairs with node 1 count: nodes 2 and 3 far apart add nothing.
  auto a = NoeudNumerote(1, 1, ddl1, 50);
  auto b = NoeudNumerote(2, 1, ddl1, 0);
  auto c = NoeudNumerote(3, 1, ddl1, 100);
  int demi = 0, total = 0;
  Condilineaire(Liste({X1, X1, X1}), Liste({a.get(), b.get(), c.get()})).Largeur_Bande(demi, total, Nb_assemb(1));
  // Nodes 2 and 3 both start 50 away from node 1 and have one unknown, so 50 + 1 = 51. The pair
  // made of nodes 2 and 3 would have given 101.
  EXPECT_EQ(demi, 51);
  EXPECT_EQ(total, 102);
  // One node: nothing changes.
  demi = total = 0;
  Condilineaire(Liste({X1}), Liste({a.get()})).Largeur_Bande(demi, total, Nb_assemb(1));
  EXPECT_EQ(demi, 0);
  EXPECT_EQ(total, 0);
}

TEST(Condilineaire, FormeTexteEcriteRelueEtReecrite)
{
  ParaGlob para(3);
  auto a = NoeudNumerote(7, 1, Libres({X1, X2}), 0);
  auto b = NoeudNumerote(3, 2, Libres({X1, X2}), 2);
  Condilineaire c(Liste({X1, X2, X1, X2}), Tableau<int>(4, 0), Vect({1.5, -2., 0.1, 0.}), 0.25, 1,
                  Liste({a.get(), b.get()}));
  // Positions are filled before writing, since the text form starts with them: 1 to 4, node b
  // starting after 2.
  c.ConditionPourPointeursAssemblage(Nb_assemb(1));
  std::ostringstream os;
  c.Ecriture_base_info(os);
  // The order is positions, coefficients, beta, imposed value, nodes as mesh and number pairs,
  // kinds, then Iddl. "2 1 7 2 3" reads as two nodes: 7 of mesh 1 and 3 of mesh 2. 0.1 is written
  // with 17 significant digits so that it reads back to the same double.
  const std::string attendu = "Tableau :taille= 4 1 2 3 4 \nVecteur  taille= 4 1.5 -2 0.10000000000000001 0 0.25 "
                              "10000000000000000  nb_noeud= 2 1 7 2 3 Tableau :taille= 4 " +
                              Kind("X1") + " " + Kind("X2") + " " + Kind("X1") + " " + Kind("X2") + "  1 \n";
  EXPECT_EQ(os.str(), attendu);

  // Read into a record of case 5: the case stays, the nodes come back as numbers.
  Condilineaire relu;
  // On an empty record the call has no position to look up and just sets the case number, which
  // the text form does not contain.
  relu.ConditionPourPointeursAssemblage(Nb_assemb(5));
  Tableau<int> mails, noeuds;
  std::istringstream is(os.str());
  relu.Lecture_base_info(mails, is, noeuds);
  EXPECT_EQ(relu.CasAssemb().n, 5);
  EXPECT_TRUE(relu.Pt_t() == c.Pt_t());
  EXPECT_EQ(relu.Val()(3), 0.1);
  EXPECT_EQ(relu.Beta(), 0.25);
  EXPECT_EQ(relu.Val_Uk_impose(), 1e16);
  EXPECT_TRUE(relu.Tab_Enum() == c.Tab_Enum());
  EXPECT_EQ(relu.Iddl(), 1);
  ASSERT_EQ(relu.TabNoeud().Taille(), 2);
  // Reading sizes the node table but leaves null pointers in it; the mesh and node numbers go to
  // the two output tables for the caller to resolve.
  EXPECT_EQ(relu.TabNoeud()(1), nullptr);
  ASSERT_EQ(mails.Taille(), 2);
  ASSERT_EQ(noeuds.Taille(), 2);
  EXPECT_EQ(mails(1), 1);
  EXPECT_EQ(noeuds(1), 7);
  EXPECT_EQ(mails(2), 2);
  EXPECT_EQ(noeuds(2), 3);
  // The pointers must be put back before writing again, because mesh and node numbers are taken
  // from the nodes.
  relu.ChangeTabNoeud(Liste({a.get(), b.get()}));
  std::ostringstream os2;
  relu.Ecriture_base_info(os2);
  EXPECT_EQ(os2.str(), attendu);
}

TEST(Condilineaire, FormeTexteRefusee)
{
  ParaGlob para(3);
  const std::string suite = " Vecteur  taille= 1 1 0 1e+16  nb_noeud= 1 1 1 Tableau :taille= 1 X1 1 ";
  struct Cas
  {
    std::string texte, message;
  };
  // The cases break the record at successive places: the word opening the positions, the word
  // opening the coefficients, a negative node count, and a count of 1000000000 followed by one
  // pair. That last case stops at node 2, so the pairs are read one at a time.
  const Cas cas[] = {
      {"Tablo :taille= 1 1" + suite, "Tablo"},
      {"Tableau :taille= 1 1 Vect taille= 1 1 0 1e+16  nb_noeud= 1 1 1 Tableau :taille= 1 X1 1 ", ""},
      {"Tableau :taille= 1 1 Vecteur  taille= 1 1 0 1e+16  nb_noeud= -1 ",
       "\n erreur en lecture d'une condition lineaire, le nombre de noeuds lu n'est pas valide "},
      {"Tableau :taille= 1 1 Vecteur  taille= 1 1 0 1e+16  nb_noeud= 1000000000 1 1 ",
       "les numeros du noeud 2 manquent"},
  };
  for (const Cas& k : cas)
  {
    Condilineaire c;
    Tableau<int> m, n;
    std::istringstream is(k.texte);
    KV_EXPECT_STOP(c.Lecture_base_info(m, is, n), k.message);
  }
}

TEST(Condilineaire, Affichage)
{
  ParaGlob para(3);
  auto a = NoeudNumerote(7, 2, Libres({X1}), 0);
  Condilineaire c(Liste({X1}), Tableau<int>(1, 1), Vect({2.}), 0.5, 1, Liste({a.get()}));
  const std::string sortie = kvtest::CaptureCout([&] { c.Affiche(); });
  std::ostringstream vect;
  // The coefficient text comes from the vector's own output operator, so this test does not depend
  // on its layout.
  vect << c.Val();
  EXPECT_EQ(sortie, "\n --- condition lineaire ---\n\n tableau pt: Tableau :taille= 1 1 \n val= " + vect.str() +
                        "\n beta= 0.5 Uk_impose= 10000000000000000 \n  les noeuds: nb_noeud= 1  num_mail= 2 num_noeud= 7 "
                        "\n enumeres: t_enu= Tableau :taille= 1 " +
                        Kind("X1") + "  \n numero d'ordre du ddl modifie dans le noeud 1 \n");
}

}  // namespace
