// The element kinds and their factory: registration at start-up, search by the four
// keys, prototypes of the command-file builder and the example element line.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ElementFactice.h"
#include "containers/Basiques.h"
#include "KvTestSupport.h"
#include "RepertoireTemporaire.h"
#include "frame/ParaGlob.h"

namespace {

// A kind written as the element classes are: a nested builder and one static instance
// whose construction registers the kind before main runs.
class QuadFactice : public ElementFactice
{
 public:
  QuadFactice(int mail, int num)
      : ElementFactice(mail, num, LINEAIRE, QUADRANGLE, MECA_SOLIDE_DEFORMABLE, "", nullptr, "QuadFactice")
  {
  }
  class ConsQuadFactice : public Element::ConstrucElement
  {
   public:
    ConsQuadFactice()
    {
      // The registry entry keeps the address of this builder, so the builder must live as long as
      // the registry is searched; a static object does, a local one would leave a dangling
      // pointer.
      Element::NouvelleTypeElement nouv(QUADRANGLE, LINEAIRE, MECA_SOLIDE_DEFORMABLE, this, "");
      Element::Enregistre_type(nouv, "QuadFactice");
    }
    Element* NouvelElement(int mail, int num) override { return new QuadFactice(mail, num); }
    bool Element_possible() override { return true; }
  };
  static ConsQuadFactice consQuadFactice;
};
// Static objects of one source file are built in the order of their definitions. Being defined
// ahead of the ConsFactice objects, this kind is registered first, and both the choice among equal
// keys and the list of names checked below rely on it.
QuadFactice::ConsQuadFactice QuadFactice::consQuadFactice;

// Further kinds through one generic builder (name, keys, whether only in dimension 3).
class ConsFactice : public Element::ConstrucElement
{
 public:
  ConsFactice(const char* nom, Enum_geom g, Enum_interpol i, EnumElemTypeProblem p, const char* infos, bool dim3)
      : nom_(nom), g_(g), i_(i), p_(p), infos_(infos), dim3_(dim3)
  {
    Element::Enregistre_type(Element::NouvelleTypeElement(g, i, p, this, infos), nom);
  }
  Element* NouvelElement(int mail, int num) override
  {
    // The element constructor takes interpolation before geometry, the registry entry the reverse.
    // The two enumerations are distinct types, so a swap does not compile.
    return new ElementFactice(mail, num, i_, g_, p_, infos_, nullptr, nom_);
  }
  // The dimension is read at each call and not at registration, which takes place before main,
  // ahead of the ParaGlob built by a test. With dim3_ set, the same builder thus answers no in
  // dimension 2 and yes in dimension 3.
  bool Element_possible() override { return !dim3_ || ParaGlob::Dimension() == 3; }

 private:
  std::string nom_;
  Enum_geom g_;
  Enum_interpol i_;
  EnumElemTypeProblem p_;
  std::string infos_;
  bool dim3_;
};

ConsFactice consQuad_cm1pti("QuadFactice_cm1pti", QUADRANGLE, LINEAIRE, MECA_SOLIDE_DEFORMABLE, "_cm1pti", true);
ConsFactice consTriaThermique("TriaThermique", TRIANGLE, QUADRATIQUE, THERMIQUE, "", false);
// Same keys as QuadFactice, registered after it: never chosen.
ConsFactice consQuadBis("QuadFactice_bis", QUADRANGLE, LINEAIRE, MECA_SOLIDE_DEFORMABLE, "", true);
ConsFactice consPenta("PentaFactice", PENTAEDRE, LINEAIRE, MECA_SOLIDE_DEFORMABLE, "", true);

// Gives "?" for an element that is not an ElementFactice, and for a null pointer as well, since
// dynamic_cast of null gives null.
std::string NomClasse(const Element* e)
{
  const ElementFactice* f = dynamic_cast<const ElementFactice*>(e);
  return f ? f->nom_classe : "?";
}

}  // namespace

TEST(ElementFabrique, ChoixParLesQuatreCles)
{
  struct Cas
  {
    Enum_geom g;
    Enum_interpol i;
    EnumElemTypeProblem p;
    const char* infos;
    const char* attendu;  // class built, null when no kind matches
  };
  // The annex text is compared exactly: upper case, a trailing blank or a leading blank each make
  // it another key, and the result is then null, without a fallback to the plain kind.
  const Cas cas[] = {
      {QUADRANGLE, LINEAIRE, MECA_SOLIDE_DEFORMABLE, "", "QuadFactice"},  // the first registered wins
      {QUADRANGLE, LINEAIRE, MECA_SOLIDE_DEFORMABLE, "_cm1pti", "QuadFactice_cm1pti"},
      {QUADRANGLE, LINEAIRE, MECA_SOLIDE_DEFORMABLE, "_CM1PTI", nullptr},
      {QUADRANGLE, LINEAIRE, MECA_SOLIDE_DEFORMABLE, "_cm1pti ", nullptr},
      {QUADRANGLE, LINEAIRE, MECA_SOLIDE_DEFORMABLE, " _cm1pti", nullptr},
      {QUADRANGLE, QUADRATIQUE, MECA_SOLIDE_DEFORMABLE, "_cm3pti", nullptr},  // QuadQ has no variant
      {TRIANGLE, QUADRATIQUE, MECA_SOLIDE_DEFORMABLE, "", nullptr},  // only a thermal kind
      {TRIANGLE, QUADRATIQUE, THERMIQUE, "", "TriaThermique"},
      {PENTAEDRE, LINEAIRE, MECA_SOLIDE_DEFORMABLE, "", "PentaFactice"},
  };
  ParaGlob para(3);
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(std::string(Nom_geom(c.g)) + " " + Nom_interpol(c.i) + " [" + c.infos + "]");
    std::string sortie;
    std::unique_ptr<Element> e;
    sortie = kvtest::CaptureCout([&] { e.reset(Element::Choix_element(7, 12, c.g, c.i, c.p, c.infos)); });
    EXPECT_EQ(sortie, "");
    if (c.attendu == nullptr)
    {
      EXPECT_EQ(e, nullptr);
      continue;
    }
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(NomClasse(e.get()), c.attendu);
    EXPECT_EQ(e->Num_maillage(), 7);
    EXPECT_EQ(e->Num_elt_const(), 12);
    EXPECT_EQ(e->Signature_element(), Element::Signature(c.i, c.g, c.p, c.infos));
    // the same kind again, through the signature: a distinct new element
    std::unique_ptr<Element> e2(Element::Choix_element(1, 2, e->Signature_element()));
    ASSERT_NE(e2, nullptr);
    EXPECT_NE(e2.get(), e.get());
    EXPECT_EQ(NomClasse(e2.get()), c.attendu);
    EXPECT_EQ(e2->Num_elt_const(), 2);
  }
}

TEST(ElementFabrique, Signature)
{
  const Element::Signature s(LINEAIRE, QUADRANGLE, MECA_SOLIDE_DEFORMABLE, "_cm1pti");
  Element::Signature copie(s);
  EXPECT_TRUE(copie == s);
  EXPECT_FALSE(copie != s);
  // Each row differs from s in one key only, the annex text in three ways, so a comparison that
  // forgot a key would fail on its row.
  const Element::Signature autres[] = {
      {QUADRATIQUE, QUADRANGLE, MECA_SOLIDE_DEFORMABLE, "_cm1pti"},
      {LINEAIRE, TRIANGLE, MECA_SOLIDE_DEFORMABLE, "_cm1pti"},
      {LINEAIRE, QUADRANGLE, THERMIQUE, "_cm1pti"},
      {LINEAIRE, QUADRANGLE, MECA_SOLIDE_DEFORMABLE, "_CM1PTI"},
      {LINEAIRE, QUADRANGLE, MECA_SOLIDE_DEFORMABLE, "_cm1pti "},
      {LINEAIRE, QUADRANGLE, MECA_SOLIDE_DEFORMABLE, ""},
  };
  for (const Element::Signature& a : autres)
  {
    EXPECT_FALSE(a == s);
    EXPECT_TRUE(a != s);
    copie = a;
    EXPECT_TRUE(copie == a);
  }
  std::ostringstream texte;
  texte << s;
  // The printed order is problem, geometry, interpolation, annex text, while the constructor takes
  // interpolation first.
  EXPECT_EQ(texte.str(), "element_finis_de_signature: MECA_SOLIDE_DEFORMABLE QUADRANGLE LINEAIRE _cm1pti");
}

TEST(ElementFabrique, EntreeDuRegistre)
{
  const Element::NouvelleTypeElement defaut;
  EXPECT_EQ(defaut.id_geom, RIEN_GEOM);
  EXPECT_EQ(defaut.id_interpol, RIEN_INTERPOL);
  EXPECT_EQ(defaut.id_problem, MECA_SOLIDE_DEFORMABLE);
  EXPECT_EQ(defaut.infos_annexes, "");
  EXPECT_EQ(defaut.el, nullptr);

  const Element::NouvelleTypeElement a(QUADRANGLE, LINEAIRE, MECA_SOLIDE_DEFORMABLE, &QuadFactice::consQuadFactice, "");
  const Element::NouvelleTypeElement b(QUADRANGLE, LINEAIRE, MECA_SOLIDE_DEFORMABLE, &consQuadBis, "");
  EXPECT_TRUE(a.MemeTypeElement(b));
  EXPECT_FALSE(a == b);  // the builder compared by identity
  Element::NouvelleTypeElement c;
  c = a;
  EXPECT_TRUE(c == a);
  c.infos_annexes = "_cm1pti";
  EXPECT_FALSE(c.MemeTypeElement(a));

  // the kinds of this program registered before main, in declaration order
  std::vector<std::string> noms;
  // The list may hold kinds from other sources, so those declared above are picked out by builder
  // address. Their keys would not do: QuadFactice and QuadFactice_bis share them.
  for (const Element::NouvelleTypeElement& t : Element::listTypeElement())
    if (t.el == &QuadFactice::consQuadFactice || t.el == &consQuad_cm1pti || t.el == &consTriaThermique ||
        t.el == &consQuadBis || t.el == &consPenta)
    {
      std::unique_ptr<Element> e(t.el->NouvelElement(0, 1));
      noms.push_back(NomClasse(e.get()));
    }
  EXPECT_EQ(noms, (std::vector<std::string>{"QuadFactice", "QuadFactice_cm1pti", "TriaThermique",
                                             "QuadFactice_bis", "PentaFactice"}));
}

// Registration writes its line only above print level 3.
TEST(ElementFabrique, MessageDEnregistrement)
{
  ParaGlob para(3);
  std::list<Element::NouvelleTypeElement>& liste = Element::listTypeElement();
  const std::size_t taille = liste.size();
  const Element::NouvelleTypeElement nouv(SEGMENT, CUBIQUE, ELECTROMAGNETIQUE, &consPenta, "_essai");
  struct Cas
  {
    int niveau;
    const char* attendu;
  };
  // Levels 3 and 4 sit on each side of the limit, 0 and 10 far from it. The entry must be added at
  // all four, since the level governs the message and not the registration.
  for (const Cas& c : {Cas{3, ""}, Cas{4, "\n initialisation SegEssai\n"}, Cas{0, ""}, Cas{10, "\n initialisation SegEssai\n"}})
  {
    para.Change_niveau_impression(c.niveau);
    EXPECT_EQ(kvtest::CaptureCout([&] { Element::Enregistre_type(nouv, "SegEssai"); }), c.attendu) << c.niveau;
    ASSERT_EQ(liste.size(), taille + 1);
    EXPECT_TRUE(liste.back() == nouv);
    // liste is the program's own registry, so the trial entry is taken out again: the next pass
    // expects taille + 1 once more, and other tests search and list the same registry.
    liste.pop_back();
  }
  para.Change_niveau_impression(2);
}

// The prototypes of the command-file builder: the kinds possible in the dimension, numbered
// without gaps.
TEST(ElementFabrique, InfoCommandeElement)
{
  struct Cas
  {
    int dim;
    std::vector<std::string> attendus;
  };
  // In dimension 2 the three builders made with dim3 true drop out, which leaves QuadFactice,
  // possible in any dimension, and TriaThermique, made with false.
  const Cas cas[] = {
      {2, {"QuadFactice", "TriaThermique"}},
      {3, {"QuadFactice", "QuadFactice_cm1pti", "TriaThermique", "QuadFactice_bis", "PentaFactice"}},
  };
  for (const Cas& c : cas)
  {
    ParaGlob para(c.dim);
    Tableau<Element*> tab = Element::Info_commande_Element(nullptr);
    std::vector<std::string> noms;
    for (int k = 1; k <= tab.Taille(); k++)
    {
      // Kinds skipped for the dimension leave no hole, so the element number equals the table
      // position. Kinds that give "?" are checked here too, but left out of the names.
      EXPECT_EQ(tab(k)->Num_elt_const(), k);
      EXPECT_EQ(tab(k)->Num_maillage(), 0);
      const std::string nom = NomClasse(tab(k));
      if (nom != "?")
        noms.push_back(nom);
      delete tab(k);
    }
    EXPECT_EQ(noms, c.attendus) << "dimension " << c.dim;
  }
}

// The example element line: 5 node numbers on the first line, 11 on each further one.
TEST(ElementFabrique, InfoComEl)
{
  ParaGlob para(3);
  std::vector<std::unique_ptr<Noeud>> noeuds;
  Tableau<Noeud*> exemple(20);
  for (int i = 1; i <= 20; i++)
  {
    noeuds.emplace_back(new Noeud(i, Coordonnee(double(i), 0., 0.), 1));
    exemple(i) = noeuds.back().get();
  }
  struct Cas
  {
    int nbne;
    Enum_geom geom;
    const char* attendu;
  };
  // With 16 nodes the first line takes 5 and the second the remaining 11, which fills it exactly:
  // no further line is opened after node 16.
  const Cas cas[] = {
      {3, TRIANGLE, "\n      5   TRIANGLE   LINEAIRE       1      2      3 "},
      {16, HEXAEDRE,
       "\n      5   HEXAEDRE   LINEAIRE       1      2      3      4      5 \n"
       "     6      7      8      9     10     11     12     13     14     15     16 "},
  };
  for (const Cas& c : cas)
  {
    // Declared before the reader, so it is destroyed after it; a new one per pass keeps the
    // modele.info of one case away from the next.
    RepertoireTemporaire rep;
    std::unique_ptr<UtilLecture> lecteur = LecteurArguments({"KVpp", "-n", "modele"});
    kvtest::CaptureCout([&] { lecteur->OuvrirFichier(); });
    ASSERT_NE(lecteur->Commande_pointInfo(), nullptr);
    // Opening the files may already have written to modele.info. The position reached is noted so
    // that the final comparison covers just the text added after it.
    const std::size_t debut = static_cast<std::size_t>(lecteur->Commande_pointInfo()->tellp());
    ElementFactice e(1, 5, LINEAIRE, c.geom, MECA_SOLIDE_DEFORMABLE, "");
    std::string mot = "autre";
    EXPECT_FALSE(e.Info_com_El(c.nbne, lecteur.get(), mot, &exemple));
    EXPECT_EQ(e.Nombre_noeud(), 0);
    EXPECT_EQ(e.nb_ConstTabDdl, 0);
    mot = "commande";
    EXPECT_TRUE(e.Info_com_El(c.nbne, lecteur.get(), mot, &exemple));
    ASSERT_EQ(e.Nombre_noeud(), c.nbne);
    EXPECT_EQ(e.Tab_noeud()(c.nbne), exemple(c.nbne));
    EXPECT_EQ(e.nb_ConstTabDdl, 1);
    // The file is closed before it is read, since text still in the stream's buffer would be
    // missing from the disk.
    lecteur->fermeture_pointInfo();
    EXPECT_EQ(RepertoireTemporaire::Lire("modele.info").substr(debut), c.attendu);
  }
}

// The base conversions refuse the kind they would have to build, and give no node
// otherwise.
TEST(ElementFabrique, ConversionsDeBase)
{
  ParaGlob para(3);
  std::list<DeuxEntiers> li;
  ElementFactice lin(1, 1, LINEAIRE, HEXAEDRE, MECA_SOLIDE_DEFORMABLE, "");
  ElementFactice quad(1, 2, QUADRATIQUE, HEXAEDRE, MECA_SOLIDE_DEFORMABLE, "");
  ElementFactice comp(1, 3, QUADRACOMPL, HEXAEDRE, MECA_SOLIDE_DEFORMABLE, "");
  // The outcome depends on the receiver's interpolation. Of the calls here, those from an
  // incomplete quadratic element stop for the QUADRACOMPL receiver, those from a linear one for
  // the QUADRATIQUE receiver; the others return an empty list.
  EXPECT_TRUE(lin.Construct_from_imcomplet(quad, li, 10).empty());
  EXPECT_TRUE(quad.Construct_from_imcomplet(quad, li, 10).empty());
  EXPECT_TRUE(lin.Construct_from_lineaire(lin, li, 10).empty());
  EXPECT_TRUE(comp.Construct_from_lineaire(lin, li, 10).empty());
  KV_EXPECT_STOP(comp.Construct_from_imcomplet(quad, li, 10),
                 "\n fonction non implante actuellement pour l'element \n ** pas encore de raideur \n");
  KV_EXPECT_STOP(quad.Construct_from_lineaire(lin, li, 10),
                 "\n fonction non implante actuellement pour l'element \n ** pas encore de raideur \n");
  // Same call as above, checked for another part of the message, which also describes the
  // receiving element.
  KV_EXPECT_STOP(quad.Construct_from_lineaire(lin, li, 10), "\tType d'interpolation : QUADRATIQUE\n");
}
