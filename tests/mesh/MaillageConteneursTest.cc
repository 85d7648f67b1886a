// Mesh-wide node operations: containers and contribution counters, forced degrees of
// freedom, reset of the coordinates, initial rigid motions read after a mesh.

#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include <algorithm>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "QuantiteMises.h"
#include "RepertoireTemporaire.h"
#include "containers/List_io.h"
#include "enums/Ddl_enum_etendu.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "geometry/Coordonnee.h"
#include "nodes/Ddl.h"
#include "nodes/LesReferences.h"
#include "mesh/Maillage.h"
#include "nodes/Noeud.h"
#include "quantities/Grandeur_scalaire.h"
#include "quantities/TypeQuelconque.h"

namespace {

// Three nodes of mesh 1 at (i, 0, 0), with X1..X3 at 0, t and t+dt, and R_X1..R_X3, TEMP.
struct Trois
{
  // Handed to the mesh constructor. Declared ahead of mail, it is built before the mesh and
  // destroyed after it.
  std::map<std::string, int> noms;
  std::unique_ptr<Maillage> mail;
  explicit Trois(bool reactions = true)
  {
    std::list<Noeud*> noeuds;
    for (int i = 1; i <= 3; ++i)
    {
      Coordonnee c(3);
      c(1) = i;
      // The size must match the assignments below: three coordinates, plus three reactions and
      // TEMP when reactions is true. Passing false gives nodes on which R_X1 does not exist.
      Tableau<Ddl> ddl(reactions ? 7 : 3);
      ddl(1) = Ddl(X1);
      ddl(2) = Ddl(X2);
      ddl(3) = Ddl(X3);
      if (reactions)
      {
        ddl(4) = Ddl(R_X1);
        ddl(5) = Ddl(R_X2);
        ddl(6) = Ddl(R_X3);
        ddl(7) = Ddl(TEMP);
      }
      noeuds.push_back(new Noeud(i, c, c, c, ddl, 1));
    }
    mail = std::make_unique<Maillage>(noms, 3, noeuds, std::list<Element*>{}, 1, "trois");
  }
  Noeud& N(int i) { return mail->Noeud_mail(i); }
};

TEST(MaillageConteneurs, MoyenneDesContributions)
{
  ParaGlob para(3);
  Trois m;
  const Ddl_enum_etendu eps("EPS11");
  List_io<Ddl_enum_etendu> lienu;
  lienu.push_back(eps);
  List_io<TypeQuelconque> l1;
  l1.push_back(Mises(7.));
  Tableau<List_io<TypeQuelconque>*> tabQ(2);
  // The table holds plain pointers, so l1 has to outlive the mesh calls that take tabQ.
  tabQ(1) = &l1;  // list 2 null: empty
  m.mail->AjoutConteneurAuNoeud(lienu, tabQ);
  for (int i = 1; i <= 3; ++i)
  {
    EXPECT_TRUE(m.N(i).Existe_ici_ddlEtendu(eps));
    EXPECT_TRUE(m.N(i).Existe_ici(TypeQuelconque_enum_etendu(CONTRAINTE_MISES)));
    // Adding a container is not a contribution, so both update counters start at 0.
    EXPECT_EQ(m.N(i).Nb_ddletendu_update(), 0);
    EXPECT_EQ(m.N(i).Nb_type_quel_update(), 0);
  }
  for (int cycle = 0; cycle < 2; ++cycle)  // a second cycle starts from zero again
  {
    // Clears the values as well as the counters. The 7 carried by the added Mises and the means
    // left by the previous cycle therefore do not leak into the new sums.
    m.mail->InitUpdateAuNoeud(lienu, tabQ, 0);
    EXPECT_EQ(m.N(1).DdlEtendue(eps).ConstValeur(), 0.);
    EXPECT_EQ(m.N(1).Grandeur_quelconque(CONTRAINTE_MISES).Const_Grandeur_pointee()->GrandeurNumOrdre(1), 0.);
    EXPECT_EQ(m.N(1).DdlEtendue_update(eps), 0);
    // Node 1 receives 1, 2 and 6; node 2 one contribution 4; node 3 none.
    for (double v : {1., 2., 6.})
    {
      // Asking for the modifiable reference is what counts a contribution: no other call gives the
      // mean its divisor. Take it once per value added, and read through DdlEtendue, which leaves
      // the counter alone.
      m.N(1).ModifDdl_etendu(eps).Valeur() += v;
      *m.N(1).ModifGrandeur_quelconque(CONTRAINTE_MISES).Grandeur_pointee() +=
          Grandeur_scalaire_double(10. * v);
    }
    // Node 2 gets a contribution for EPS11 but none for the Mises stress; each quantity has its
    // own counter.
    m.N(2).ModifDdl_etendu(eps).Valeur() += 4.;
    m.mail->FinTransfertPtIntegAuNoeud(lienu, tabQ, 1);
    // Sum 1 + 2 + 6 = 9 over 3 contributions gives 3; the stress sum 90 over 3 gives 30.
    EXPECT_EQ(m.N(1).DdlEtendue(eps).ConstValeur(), 3.);
    EXPECT_EQ(m.N(1).Grandeur_quelconque(CONTRAINTE_MISES).Const_Grandeur_pointee()->GrandeurNumOrdre(1), 30.);
    EXPECT_EQ(m.N(2).DdlEtendue(eps).ConstValeur(), 4.);
    // With no contribution the counter is 0, and the value must stay 0 instead of becoming the
    // result of 0 / 0.
    EXPECT_EQ(m.N(3).DdlEtendue(eps).ConstValeur(), 0.);
  }
  // The same by the counter of one extended degree of freedom.
  m.mail->InitUpdateAuNoeud(eps);
  // Node 3, left empty in the cycles above, now gets the three values, while node 1 must show 0
  // and not its earlier mean of 3.
  for (double v : {1., 2., 6.}) m.N(3).ModifDdl_etendu(eps).Valeur() += v;
  m.mail->MoyenneCompteurAuNoeud(eps);
  EXPECT_EQ(m.N(3).DdlEtendue(eps).ConstValeur(), 3.);
  EXPECT_EQ(m.N(1).DdlEtendue(eps).ConstValeur(), 0.);

  // The last argument selects the case; 2 has no implementation and must stop with this message.
  KV_EXPECT_STOP(m.mail->FinTransfertPtIntegAuNoeud(lienu, tabQ, 2),
                 "\n *** cas non implante, cas = 2\n  FinTransfertPtIntegAuNoeud(... ");
}

TEST(MaillageConteneurs, AjoutsSimplesEtRemiseAZero)
{
  ParaGlob para(3);
  Trois m;
  const Ddl_enum_etendu eps("EPS11"), sig("SIG22");
  List_io<Ddl_enum_etendu> lienu;
  lienu.push_back(eps);
  lienu.push_back(sig);
  m.mail->AjoutConteneurAuNoeud(lienu);
  TypeQuelconque q = Mises(2.);
  m.mail->AjoutConteneurAuNoeud(q);
  // The node receives the value held by q, not just an empty container of the same type.
  EXPECT_EQ(m.N(2).Grandeur_quelconque(CONTRAINTE_MISES).Const_Grandeur_pointee()->GrandeurNumOrdre(1), 2.);
  m.N(2).ModifDdl_etendu(sig).Valeur() = 5.;
  m.N(2).ModifDdl_etendu(eps).Valeur() = 6.;
  // Only SIG22 is listed, so EPS11 must keep its 6 through the forcing.
  Tableau<Ddl_enum_etendu> t(1);
  t(1) = sig;
  m.mail->Force_Ddl_etendu_aux_noeuds_a_zero(t);
  EXPECT_EQ(m.N(2).DdlEtendue(sig).ConstValeur(), 0.);
  EXPECT_EQ(m.N(2).DdlEtendue(eps).ConstValeur(), 6.);
  // One update from the write of 5 above and one from the forcing make 2.
  EXPECT_EQ(m.N(2).DdlEtendue_update(sig), 2);  // the forcing counts as an update
  // Unlike the forcing, this also brings the update counters back to 0.
  m.mail->InitUpdateAuNoeud(lienu);
  EXPECT_EQ(m.N(2).DdlEtendue(eps).ConstValeur(), 0.);
  EXPECT_EQ(m.N(2).Nb_ddletendu_update(), 0);
}

TEST(MaillageConteneurs, ForcageDUnDdlEtDeSaFamille)
{
  ParaGlob para(3);
  struct Cas
  {
    Enum_ddl enu;
    Enum_dure temps;
    bool tout_dim;
    // Kinds expected to take the value. With tout_dim a component brings its whole family, R_X1 to
    // R_X3; TEMP is scalar and stays alone.
    std::vector<Enum_ddl> changes;
  };
  const std::vector<Cas> cas = {
      {R_X1, TEMPS_tdt, true, {R_X1, R_X2, R_X3}},
      {R_X1, TEMPS_tdt, false, {R_X1}},
      {R_X1, TEMPS_t, true, {R_X1, R_X2, R_X3}},
      {R_X1, TEMPS_0, true, {R_X1, R_X2, R_X3}},
      {TEMP, TEMPS_tdt, true, {TEMP}},
  };
  auto valeur = [](const Noeud& n, Enum_ddl e, Enum_dure t) {
    return t == TEMPS_0 ? n.Valeur_0(e) : t == TEMPS_t ? n.Valeur_t(e) : n.Valeur_tdt(e);
  };
  for (const Cas& c : cas)
  {
    // A new mesh for each case, so that a 2.5 forced by an earlier case cannot hide a wrong write.
    Trois m;
    m.mail->Force_Ddl_aux_noeuds_a_une_valeur(c.enu, 2.5, c.temps, c.tout_dim);
    for (int i = 1; i <= 3; ++i)
      for (Enum_ddl e : {R_X1, R_X2, R_X3, TEMP})
      {
        const bool change = std::find(c.changes.begin(), c.changes.end(), e) != c.changes.end();
        // All 36 combinations of node, kind and time are checked. In the first case 9 of them hold
        // 2.5 (3 nodes, 3 kinds, t+dt) and the other 27 stay at 0.
        for (Enum_dure t : {TEMPS_0, TEMPS_t, TEMPS_tdt})
          EXPECT_EQ(valeur(m.N(i), e, t), change && t == c.temps ? 2.5 : 0.)
              << Nom_ddl(c.enu) << " " << Nom_ddl(e) << " temps " << t;
      }
  }
  // Nodes without the kind are left alone.
  Trois sans(false);
  sans.mail->Force_Ddl_aux_noeuds_a_une_valeur(R_X1, 1., TEMPS_tdt, true);
  EXPECT_FALSE(sans.N(1).Existe_ici(R_X1));
}

TEST(MaillageConteneurs, CoordonneesATEtTdtRemisesAuxInitiales)
{
  ParaGlob para(3);
  Trois m;
  Coordonnee ailleurs(3);
  // (0, 9, 0) differs from node 2's initial (2, 0, 0) in both components checked below.
  ailleurs(2) = 9.;
  m.N(2).Change_coord1(ailleurs);
  m.N(2).Change_coord2(ailleurs);
  m.mail->Init_Xi_t_et_tdt_de_0();
  EXPECT_EQ(m.N(2).Coord1()(1), 2.);
  EXPECT_EQ(m.N(2).Coord1()(2), 0.);
  EXPECT_EQ((*m.N(2).Coord2())(1), 2.);
  EXPECT_EQ((*m.N(2).Coord2())(2), 0.);
}

// ---- initial rigid motions read from the command file

std::unique_ptr<UtilLecture> Commande(const std::string& texte)
{
  // The file goes to disk under a fixed name, so the tests create their RepertoireTemporaire
  // before calling this.
  RepertoireTemporaire::Ecrire("mvt.info", texte);
  auto lec = Lecteur("mvt");
  kvtest::CoutCapture capture;
  lec->OuvrirFichier();
  // Loads the first record: the mesh looks for its keyword in the current record.
  lec->NouvelleDonnee();
  return lec;
}

TEST(MaillageConteneurs, MouvementsSolidesInitiaux)
{
  ParaGlob para(3);
  RepertoireTemporaire rep;
  // A translation, then half a turn about z around node 2, whose initial position (2, 0, 0)
  // is taken before the motion: (i, 0, 0) -> (i, 1, 0) -> (4 - i, -1, 0).
  Trois m;
  auto lec = Commande(
      "def_mouvement_solide_initiaux_\n"
      "mouvement_solide_\n"
      "translation_= 0 1 0\n"
      "centre_noeud_= 2\n"
      "rotation_= 0 0 180 en_degre_\n"
      "fin_mouvement_solide_\n"
      "suite\n");
  kvtest::CaptureCout([&] { m.mail->Lecture_des_mouvements_solides(lec.get()); });
  // The reader must end on the record after the block, ready for whoever reads next.
  EXPECT_NE(lec->ligne_filtree.find("suite"), std::string::npos);
  for (int i = 1; i <= 3; ++i)
  {
    // For i = 3: (3, 0, 0) -> (3, 1, 0) -> (1, -1, 0). A centre taken after the translation, (2,
    // 1, 0), would give y = 1 instead.
    const Coordonnee& x = m.N(i).Coord0();
    EXPECT_NEAR(x(1), 4. - i, 1e-12) << i;
    EXPECT_NEAR(x(2), -1., 1e-12) << i;
    EXPECT_NEAR(x(3), 0., 1e-12) << i;
    EXPECT_EQ(m.N(i).Coord1()(1), i);  // coordinates at t unchanged
    EXPECT_EQ(m.N(i).Coord1()(2), 0.);
  }
  // The centre named with this mesh's name is the same node.
  Trois n;
  // "trois" is the name given to the mesh in Trois. There is no translation here, so node 1 goes
  // from (1, 0, 0) to (3, 0, 0).
  lec = Commande(
      "def_mouvement_solide_initiaux_\nmouvement_solide_\ncentre_noeud_= nom_mail= trois 2\n"
      "rotation_= 0 0 180 en_degre_\nfin_mouvement_solide_\nsuite\n");
  kvtest::CaptureCout([&] { n.mail->Lecture_des_mouvements_solides(lec.get()); });
  EXPECT_NEAR(n.N(1).Coord0()(1), 3., 1e-12);
  EXPECT_NEAR(n.N(1).Coord0()(2), 0., 1e-12);
}

TEST(MaillageConteneurs, SansBlocRienNeBouge)
{
  ParaGlob para(3);
  RepertoireTemporaire rep;
  Trois m;
  // Neither the keyword nor a block: nothing read, nothing moved.
  auto lec = Commande("renumerotation_des_noeuds_\nsuite\n");
  m.mail->Lecture_des_mouvements_solides(lec.get());
  // The record must remain current, since it belongs to another reader.
  EXPECT_NE(lec->ligne_filtree.find("renumerotation_des_noeuds_"), std::string::npos);
  // The keyword without a block: the record is used, nothing moves.
  lec = Commande("def_mouvement_solide_initiaux_\nsuite\n");
  m.mail->Lecture_des_mouvements_solides(lec.get());
  EXPECT_NE(lec->ligne_filtree.find("suite"), std::string::npos);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(m.N(i).Coord0()(1), i);
}

TEST(MaillageConteneurs, CentreHorsDuMaillageArrete)
{
  ParaGlob para(3);
  RepertoireTemporaire rep;
  struct Cas
  {
    // Text placed after centre_noeud_=. The numbers 0 and 4 lie just outside the valid range 1 to
    // 3; a centre listed twice checks two fragments of the same message.
    const char* centre;
    const char* message;
  };
  // each names the record of the centre (line 3 of mvt.info)
  for (const Cas& c : {Cas{"4", "\n *** erreur sur le numero de noeud de centre de rotation = 4 on ne peut pas "
                                "appliquer la rotation : le noeud 4 du centre (centre_noeud_=) n'existe pas dans le "
                                "maillage "},
                       Cas{"0", "\n *** erreur sur le numero de noeud de centre de rotation = 0 on ne peut pas "
                                "appliquer la rotation "},
                       Cas{"0", ", fichier mvt.info ligne 3"},
                       Cas{"nom_mail= autre 1", "\n *** erreur sur le numero de noeud concerne un autre maillage = "
                                                "autre cette option n'est pas prise en compte  "},
                       Cas{"nom_mail= autre 1", "), fichier mvt.info ligne 3"}})
  {
    Trois m;
    auto lec = Commande(std::string("def_mouvement_solide_initiaux_\nmouvement_solide_\ncentre_noeud_= ") +
                        c.centre + "\nrotation_= 0 0 1\nfin_mouvement_solide_\nsuite\n");
    KV_EXPECT_STOP(m.mail->Lecture_des_mouvements_solides(lec.get()), c.message);
    // The stop must come before the rotation is applied: node 3 is still at x = 3.
    EXPECT_EQ(m.N(3).Coord0()(1), 3.);
  }
}

}  // namespace
