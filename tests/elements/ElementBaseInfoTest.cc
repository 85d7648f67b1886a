// The part of the restart record common to all elements: connectivity, volume and
// volume integrals, written then read back, and the records refused.

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ElementFactice.h"
#include "KvTestSupport.h"
#include "frame/ParaGlob.h"
#include "enums/Ddl_etendu.h"
#include "quantities/Grandeur_geometrie.h"
#include "quantities/Grandeur_scalaire.h"

namespace {

// The test kind with integrals of both families: current value and value at t.
class ElementIntegrales : public ElementFactice
{
 public:
  // The mesh number is fixed at 2, hence "maillage 2" in the message of a refused record below,
  // while the element number comes from the test. The node pointers are borrowed: the fixture owns
  // the nodes and outlives the element.
  ElementIntegrales(int num, const Tableau<Noeud*>& tab)
      : ElementFactice(2, num, LINEAIRE, HEXAEDRE, MECA_SOLIDE_DEFORMABLE, "")
  {
    tab_noeud = tab;
  }
  // One volume integral (CONTRAINTE_MISES) and one volume-and-time integral (VOLUME_ELEMENT).
  void Integrales(double vol, double vol_t, double temps, double temps_t)
  {
    Famille(CONTRAINTE_MISES, vol, vol_t, integ_vol_typeQuel, integ_vol_typeQuel_t, index_Integ_vol_typeQuel,
            enu_integ_vol_TQ);
    Famille(VOLUME_ELEMENT, temps, temps_t, integ_vol_t_typeQuel, integ_vol_t_typeQuel_t,
            index_Integ_vol_t_typeQuel, enu_integ_vol_t_TQ);
  }
  // One integral of a ddl value (volume family) and one of a named vector (time family),
  // as the element complements declare them.
  void Integrales_declarees(double v, double w1, double w2)
  {
    const TypeQuelconque_enum_etendu iv = TypeQuelconque_enum_etendu::Ajout_un_TypeQuelconque_enum_etendu(
        INTEG_SUR_VOLUME, "INTEG_SUR_VOLUME_essai_ddl_", SCALAIRE_DOUBLE);
    const TypeQuelconque_enum_etendu it = TypeQuelconque_enum_etendu::Ajout_un_TypeQuelconque_enum_etendu(
        INTEG_SUR_VOLUME_ET_TEMPS, "INTEG_SUR_VOLUME_ET_TEMPS_essai_fct_", VECTEUR);
    Grandeur_Ddl_etendu gd(Ddl_etendu(Ddl_enum_etendu("SIG11"), v), "essai_ddl");
    Grandeur_Vecteur_Nommer gv("f_essai", 2, nullptr);
    gv.ConteneurVecteur()(1) = w1;
    gv.ConteneurVecteur()(2) = w2;
    integ_vol_typeQuel.Reset(new Tableau<TypeQuelconque>(1, TypeQuelconque(iv, EPS11, gd)));
    integ_vol_typeQuel_t.Reset(new Tableau<TypeQuelconque>(1, TypeQuelconque(iv, EPS11, gd)));
    index_Integ_vol_typeQuel.Reset(new Tableau<int>(1, 1));
    enu_integ_vol_TQ.Reset(new Tableau<TypeQuelconque_enum_etendu>(1, iv));
    integ_vol_t_typeQuel.Reset(new Tableau<TypeQuelconque>(1, TypeQuelconque(it, EPS11, gv)));
    integ_vol_t_typeQuel_t.Reset(new Tableau<TypeQuelconque>(1, TypeQuelconque(it, EPS11, gv)));
    index_Integ_vol_t_typeQuel.Reset(new Tableau<int>(1, 1));
    enu_integ_vol_t_TQ.Reset(new Tableau<TypeQuelconque_enum_etendu>(1, it));
  }
  // Drops the volume-time family (the integral of a function).
  void Sans_integrale_fonction()
  {
    // The four tables of a family are set and cleared together, as in Famille. They describe the
    // same integrals entry by entry, so clearing some would leave the others describing an
    // integral that is gone.
    integ_vol_t_typeQuel.Reset(nullptr);
    integ_vol_t_typeQuel_t.Reset(nullptr);
    index_Integ_vol_t_typeQuel.Reset(nullptr);
    enu_integ_vol_t_TQ.Reset(nullptr);
  }
  const Tableau<int>* Index(bool vol) const
  {
    return vol ? index_Integ_vol_typeQuel.get() : index_Integ_vol_t_typeQuel.get();
  }
  // Reads the first component of the first integral, so for the vector f_essai this is w1. The
  // table is dereferenced without a test: call it once the family exists, through Integrales,
  // Integrales_declarees or a read that rebuilt it.
  double A_t(bool vol) const
  {
    const Tableau<TypeQuelconque>& t = vol ? *integ_vol_typeQuel_t : *integ_vol_t_typeQuel_t;
    return t(1).Const_Grandeur_pointee()->GrandeurNumOrdre(1);
  }
  double Courant(bool vol) const
  {
    const Tableau<TypeQuelconque>& t = vol ? *integ_vol_typeQuel : *integ_vol_t_typeQuel;
    return t(1).Const_Grandeur_pointee()->GrandeurNumOrdre(1);
  }

 private:
  static void Famille(EnumTypeQuelconque e, double v, double v_t, PtrCopie<Tableau<TypeQuelconque> >& courant,
                      PtrCopie<Tableau<TypeQuelconque> >& a_t, PtrCopie<Tableau<int> >& index,
                      PtrCopie<Tableau<TypeQuelconque_enum_etendu> >& enu)
  {
    courant.Reset(new Tableau<TypeQuelconque>(1, TypeQuelconque(e, X1, Grandeur_scalaire_double(v))));
    a_t.Reset(new Tableau<TypeQuelconque>(1, TypeQuelconque(e, X1, Grandeur_scalaire_double(v_t))));
    index.Reset(new Tableau<int>(1, 1));
    enu.Reset(new Tableau<TypeQuelconque_enum_etendu>(1, TypeQuelconque_enum_etendu(e)));
  }
};

// Mesh nodes numbered 1..9 (entry k is node k).
class ElementRedemarrage : public ::testing::Test
{
 protected:
  ElementRedemarrage() : para(3), maillage(9)
  {
    // Node k sits at x = k and is entry k of the table, so a number read in a record serves
    // directly as an index. Growing the vector moves the unique_ptr objects, not the nodes, so the
    // raw pointers in maillage stay valid.
    for (int k = 1; k <= 9; ++k)
    {
      noeuds.emplace_back(new Noeud(k, Coordonnee(double(k), 0., 0.), 2));
      maillage(k) = noeuds.back().get();
    }
  }
  Tableau<Noeud*> Tab(std::initializer_list<int> nums)
  {
    Tableau<Noeud*> t(static_cast<int>(nums.size()));
    int i = 1;
    for (int n : nums)
      t(i++) = maillage(n);
    return t;
  }
  static std::string Ecrit(Element& e, int cas)
  {
    std::ostringstream s;
    e.Ecriture_base_info(s, cas);
    return s.str();
  }
  // Members are built in this order and destroyed in reverse: the global parameters exist before
  // the first node and until the last one is gone, and maillage, which holds bare pointers, goes
  // before the owners.
  ParaGlob para;
  std::vector<std::unique_ptr<Noeud>> noeuds;
  Tableau<Noeud*> maillage;
};

}  // namespace

TEST_F(ElementRedemarrage, SansIntegraleTexteExact)
{
  ElementIntegrales e(3, Tab({4, 7, 9}));
  EXPECT_EQ(Ecrit(e, 1), "connexion 3 noeuds:  4 7 9 \n");
  e.Change_volume(0.25);
  // Case 2 repeats the case 1 line, then adds the volume and one count per family; a family that
  // was never set counts as 0.
  EXPECT_EQ(Ecrit(e, 2), "connexion 3 noeuds:  4 7 9 \n vol= 0.25 \n int_vol 0 \n int_vol_t 0 \n");
}

TEST_F(ElementRedemarrage, Cas1RelieLesNoeudsParNumero)
{
  ElementIntegrales e(3, Tab({4, 7, 9}));
  // The reader already has three nodes, since a record with another count is refused, but all are
  // node 1. Equal pointers after the read thus come from the numbers 4, 7, 9 looked up in
  // maillage.
  ElementIntegrales lu(3, Tab({1, 1, 1}));
  std::istringstream ent(Ecrit(e, 1));
  lu.Lecture_base_info(ent, &maillage, 1);
  for (int i = 1; i <= 3; ++i)
    EXPECT_EQ(lu.Tab_noeud()(i), e.Tab_noeud()(i)) << i;
  // a node number beyond the mesh's table stops through its bounds check
  std::istringstream hors("connexion 3 noeuds: 4 7 12\n");
  KV_EXPECT_STOP(lu.Lecture_base_info(hors, &maillage, 1), "");
}

TEST_F(ElementRedemarrage, Cas2RestaureVolumeEtIntegralesAT)
{
  ElementIntegrales e(3, Tab({4, 7, 9}));
  // 1/3, 1/7 and 2/7 have no finite binary or decimal form, and the checks below use exact
  // equality: they pass only if the text carries enough digits to bring back the same double, 17
  // significant ones in the general case.
  e.Change_volume(1. / 3.);
  e.Integrales(10., 1. / 7., 20., 2. / 7.);
  const std::string texte = Ecrit(e, 2);
  EXPECT_NE(texte.find("\n int_vol 1 \n  CONTRAINTE_MISES "), std::string::npos) << texte;

  ElementIntegrales lu(3, Tab({4, 7, 9}));
  // The negative values mark what the read leaves alone: after it the values at t must be 1/7 and
  // 2/7, while the current ones still show -1 and -2 and not the 10 and 20 of the writer.
  lu.Integrales(-1., -1., -2., -2.);
  std::istringstream ent(texte);
  lu.Lecture_base_info(ent, &maillage, 2);
  EXPECT_EQ(lu.Volume(), 1. / 3.);
  EXPECT_EQ(lu.A_t(true), 1. / 7.);
  EXPECT_EQ(lu.A_t(false), 2. / 7.);
  // only the values at t are read
  EXPECT_EQ(lu.Courant(true), -1.);
  EXPECT_EQ(lu.Courant(false), -2.);
  // The writer's current values were 10 and 20, the reader's are -1 and -2, yet both texts agree:
  // the record depends on the values at t and not on the current ones.
  EXPECT_EQ(Ecrit(lu, 2), texte);
}

TEST_F(ElementRedemarrage, IntegraleInconnueReconstruiteDepuisSonGenre)
{
  // A record holding the integral of a scalar quantity the reading element does not hold:
  // the tables are created, the value kept (active, index -1) and written back unchanged.
  ElementIntegrales e(3, Tab({4, 7, 9}));
  e.Change_volume(0.5);
  e.Integrales_declarees(1. / 3., 2.5, -1. / 7.);
  // The arguments 2.5 and -1/7 leave with the function's family; the record keeps the ddl integral
  // 1/3 alone, which the reader can rebuild.
  e.Sans_integrale_fonction();
  const std::string texte = Ecrit(e, 2);
  ElementIntegrales lu(3, Tab({4, 7, 9}));
  std::istringstream ent(texte);
  lu.Lecture_base_info(ent, &maillage, 2);
  ASSERT_FALSE(ent.fail());
  ASSERT_NE(lu.Integ_vol_typeQuel(), nullptr);
  EXPECT_EQ((*lu.Index(true))(1), -1);
  EXPECT_DOUBLE_EQ(lu.A_t(true), 1. / 3.);
  EXPECT_EQ(Ecrit(lu, 2), texte);
  // read again into the element that now holds it: found in place, nothing appended
  std::istringstream encore(texte);
  lu.Lecture_base_info(encore, &maillage, 2);
  EXPECT_EQ(lu.Integ_vol_typeQuel()->Taille(), 1);
  EXPECT_EQ(Ecrit(lu, 2), texte);
}

TEST_F(ElementRedemarrage, IntegraleDeFonctionInconnueArreteLaLecture)
{
  // The integral of a function cannot be rebuilt without its function.
  ElementIntegrales e(3, Tab({4, 7, 9}));
  e.Change_volume(0.5);
  e.Integrales_declarees(1. / 3., 2.5, -1. / 7.);
  const std::string texte = Ecrit(e, 2);
  ElementIntegrales lu(3, Tab({4, 7, 9}));
  std::istringstream ent(texte);
  // The record also holds the ddl integral, placed before this one. The message names the
  // function's integral, so the read got past the first family before it stopped.
  KV_EXPECT_STOP(lu.Lecture_base_info(ent, &maillage, 2),
                 "l'integrale INTEG_SUR_VOLUME_ET_TEMPS_essai_fct_ lue n'est pas stockee dans l'element et ne peut "
                 "etre reconstruite");
}

TEST_F(ElementRedemarrage, RecordsRefuses)
{
  ElementIntegrales e(6, Tab({4, 7, 9}));
  e.Change_volume(1.);
  const std::string cas2 = Ecrit(e, 2);
  struct Cas
  {
    int cas;
    std::string texte;
    std::string message;
  };
  // Each row spoils one point of a valid record: node count, node order, keyword, unknown integral
  // or negative count. A count of 0 is followed directly by the next keyword, so a repeated
  // int_vol is caught where int_vol_t is due.
  const std::vector<Cas> table = {
      {1, "connexion 2 noeuds: 4 7\n", "\nErreur : valeur incorrecte du nombre de noeud !\nElement::Lect_bas_inf_element(...)"},
      // the same nodes in another order
      {2, "connexion 3 noeuds: 7 4 9 \n vol= 1 \n int_vol 0 \n int_vol_t 0\n",
       "\nErreur : valeur incorrecte du nombre de noeud lu ! element nb: 6 maillage 2 \n la connexion en cours :"
       "connexion 3 noeuds:  4 7 9 \n connexion lue:                   3 noeuds:  7 4 9 \n"},
      {2, "connexion 2 noeuds: 4 7 \n vol= 1 \n int_vol 0 \n int_vol_t 0\n",
       "connexion 3 noeuds:  4 7 9 \n connexion lue:                   2 noeuds:  4 7 \n"},
      {2, "connexion 3 noeuds: 4 7 9 \n vol= 1 \n integ 0 \n int_vol_t 0\n",
       "\n *** erreur en lecture du .info, le mot cle lu est integ on attendait int_vol , la suite va etre erronee, on "
       "stop la lecture \n"},
      {2, "connexion 3 noeuds: 4 7 9 \n vol= 1 \n int_vol 0 \n int_vol 0\n",
       "le mot cle lu est int_vol on attendait int_vol_t , la suite"},
      // an integral the element does not hold
      {2, "connexion 3 noeuds: 4 7 9 \n vol= 1 \n int_vol 1 \n  CONTRAINTE_MISES CONTRAINTE_MISES SCALAIRE   2. \n",
       "l'integrale CONTRAINTE_MISES lue n'est pas stockee dans l'element"},
      {2, "connexion 3 noeuds: 4 7 9 \n vol= 1 \n int_vol -4 \n", "erreur en lecture du nombre d'integrales"},
  };
  for (const Cas& c : table)
  {
    SCOPED_TRACE(c.texte);
    // A new reader for each row: a stop in the middle of a record may leave the element partly
    // read, and that must not affect the next row.
    ElementIntegrales lu(6, Tab({4, 7, 9}));
    std::istringstream ent(c.texte);
    KV_EXPECT_STOP(lu.Lecture_base_info(ent, &maillage, c.cas), c.message);
  }
  std::istringstream ent(cas2);
  // The text is a valid case 2 record, so the refusal can come from the case number 3 alone.
  KV_EXPECT_STOP(e.Lecture_base_info(ent, &maillage, 3),
                 "\nErreur : valeur incorrecte du type de lecture !\nElement::Lect_bas_inf_element(    cas= 3\n");
  std::ostringstream sort;
  KV_EXPECT_STOP(e.Ecriture_base_info(sort, 0), "\nErreur : valeur incorrecte du type d'écriture !\n"
                                                "ElemMeca::Ecriture_bas_inf(ostream& sort,const int cas) cas= 0\n");
}
