// The list reader of blocks by reference: where it starts and ends, appending, reference
// checks, remarks on one reference used for two targets; and the block with a mesh name.

#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include "FichierCourbes.h"
#include "KvTestSupport.h"
#include "blocks/Bloc.h"
#include "blocks/BlocDdlLim.h"
#include "blocks/LectBloc.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "nodes/LesReferences.h"
#include "nodes/ReferenceNE.h"

namespace {

// An item with a target and a datum: two items of one reference and one target with
// different data address the same target differently.
class BlocCible
{
 public:
  const std::string& NomRef() const { return ref; }
  const std::string* NomMaillage() const { return nullptr; }
  void Lecture(UtilLecture& e) { *e.flot_donnee >> ref >> cible >> donnee; }
  void Affiche() const { std::cout << ref << " " << cible << " " << donnee << " "; }
  bool operator==(const BlocCible& a) const { return ref == a.ref && cible == a.cible && donnee == a.donnee; }
  bool MemeCibleMaisDataDifferents(const BlocCible& a) const
  {
    return ref == a.ref && cible == a.cible && donnee != a.donnee;
  }
  friend std::ostream& operator<<(std::ostream& s, const BlocCible& a) { return s << a.ref << " " << a.cible << " "; }
  friend std::istream& operator>>(std::istream& s, BlocCible& a) { return s >> a.ref >> a.cible; }

  std::string ref, cible;
  double donnee = 0.;
};

// Two meshes, "M1" (element references E_tout and E_bas, node reference N_bord) and "M2"
// (E_tout), and a reader standing on the first record of the command file given.
struct Liste
{
  explicit Liste(const std::string& contenu) : f(contenu)
  {
    refs.MiseAJourMap(noms);
    refs.Ajout_reference(new ReferenceNE("E_tout", 1, 2));
    refs.Ajout_reference(new ReferenceNE("E_bas", 1, 2));
    refs.Ajout_reference(new ReferenceNE("N_bord", 1, 1));
    refs.Ajout_reference(new ReferenceNE("E_tout", 2, 2));
  }
  // Reads the list of mot onto tab.
  template <class T>
  void Lecture(const char* mot, Tableau<T>& tab, bool nouvelle = true,
               Tableau<std::string> supp = Tableau<std::string>())
  {
    LectBloc<T>().Lecture(*f.lecteur, refs, mot, " lecture essai ", tab, supp, nouvelle);
  }
  // The same; returns what it printed.
  template <class T>
  std::string Lit(const char* mot, Tableau<T>& tab, bool nouvelle = true,
                  Tableau<std::string> supp = Tableau<std::string>())
  {
    return kvtest::CaptureCout([&] { Lecture(mot, tab, nouvelle, supp); });
  }
  const std::string& Courant() const { return f.lecteur->ligne_filtree; }

  ParaGlob para{3};
  FichierCourbes f;
  std::map<std::string, int> noms{{"M1", 1}, {"M2", 2}};
  LesReferences refs;
};

using Epaisseurs = Tableau<BlocDdlLim<BlocScal_ou_fctnD> >;

std::string Ecrit(const BlocDdlLim<BlocScal_ou_fctnD>& b)
{
  std::ostringstream s;
  s << b;
  return s.str();
}

}  // namespace

TEST(LectBloc, SansSonMotCleNeLitRien)
{
  Liste l("largeurs\nE_tout 2.\nsections\n");
  Epaisseurs tab;
  EXPECT_EQ(l.Lit("epaisseurs", tab), "");
  EXPECT_EQ(tab.Taille(), 0);
  EXPECT_EQ(l.Courant(), "largeurs");
}

TEST(LectBloc, LitJusquAuMotCleSuivantEtAjouteALaSuite)
{
  Liste l("epaisseurs\n"
          "E_tout 2.\n"
          "nom_mail= M2 E_tout une_fonction_nD_ f_ep\n"
          "E_bas 3\n"
          "epaisseurs\n"
          "nom_mail= M1 E_bas 4.5\n"
          "largeurs\n");
  Epaisseurs tab;
  l.Lit("epaisseurs", tab);
  ASSERT_EQ(tab.Taille(), 3);
  EXPECT_EQ(l.Courant(), "epaisseurs");
  EXPECT_EQ(Ecrit(tab(1)), "0 E_tout 2 ");
  ASSERT_NE(tab(2).NomMaillage(), nullptr);
  EXPECT_EQ(*tab(2).NomMaillage(), "M2");
  ASSERT_NE(tab(2).Fct_nD(), nullptr);
  EXPECT_EQ(*tab(2).Fct_nD(), "f_ep");
  EXPECT_EQ(tab(3).NomRef(), "E_bas");

  // a second list of the same keyword follows the first one's items
  l.Lit("epaisseurs", tab);
  ASSERT_EQ(tab.Taille(), 4);
  EXPECT_EQ(Ecrit(tab(4)), "1 M1 E_bas 4.5 ");
  EXPECT_EQ(Ecrit(tab(1)), "0 E_tout 2 ");
  EXPECT_EQ(l.Courant(), "largeurs");
}

TEST(LectBloc, ListeVideEtMotCleDansUnNomDeReference)
{
  {
    Liste l("epaisseurs\nlargeurs\n");
    Epaisseurs tab(1);
    l.Lit("epaisseurs", tab);
    EXPECT_EQ(tab.Taille(), 1);
    EXPECT_EQ(l.Courant(), "largeurs");
  }
  {
    // "charges" is a section keyword: the record ends the list and is left to the caller
    Liste l("epaisseurs\nE_tout 1.\nE_charges 2.\n");
    Epaisseurs tab;
    l.Lit("epaisseurs", tab);
    EXPECT_EQ(tab.Taille(), 1);
    EXPECT_EQ(l.Courant(), "E_charges 2.");
  }
}

TEST(LectBloc, ReferenceInconnueOuFinDeFichierLaissentLaTable)
{
  {
    Liste l("epaisseurs\nE_tout 1.\nE_absent 2.\nlargeurs\n");
    Epaisseurs tab(1);
    int code = 0;
    std::string sortie;
    EXPECT_TRUE(kvtest::Leve<UtilLecture::ErrNouvelleDonnee>(
        [&] {
          try
          {
            l.Lecture("epaisseurs", tab);
          }
          catch (UtilLecture::ErrNouvelleDonnee& e)
          {
            code = e.code;
            throw;
          }
        },
        &sortie));
    EXPECT_EQ(code, -1);
    EXPECT_EQ(tab.Taille(), 1);
    EXPECT_NE(sortie.find("\n erreur, la ref E_absent de(s) epaisseurs ne correspond a aucun element de la liste "
                          "de reference lue, fichier calc.info ligne 3 \n\n\n reference = E_absent , valeur  = 2 "),
              std::string::npos)
        << sortie;
    EXPECT_NE(sortie.find(" lecture essai "), std::string::npos);
  }
  {
    // the mesh name decides where the reference is looked for
    Liste l("epaisseurs\nnom_mail= M2 E_bas 2.\nlargeurs\n");
    Epaisseurs tab;
    EXPECT_TRUE(kvtest::Leve<UtilLecture::ErrNouvelleDonnee>([&] { l.Lit("epaisseurs", tab); }));
  }
  {
    Liste l("epaisseurs\nE_tout 1.\n");
    Epaisseurs tab;
    int code = 0;
    try
    {
      l.Lit("epaisseurs", tab);
    }
    catch (UtilLecture::ErrNouvelleDonnee& e)
    {
      code = e.code;
    }
    EXPECT_EQ(code, 1);
    EXPECT_EQ(tab.Taille(), 0);
  }
}

TEST(LectBloc, PremierItemSurLeRecordDuMotCleEtMotsDeFinEnPlus)
{
  Liste l("N_bord FORCE_ESSAI 1.5\nE_tout FORCE_ESSAI 2\nE_bas PRESSION_ESSAI 3\n");
  Tableau<BlocDdlLim<BlocScalType> > tab;
  Tableau<std::string> supp(1, "PRESSION_ESSAI");
  l.Lit("FORCE_ESSAI", tab, false, supp);
  ASSERT_EQ(tab.Taille(), 2);
  EXPECT_EQ(tab(1).NomRef(), "N_bord");
  EXPECT_DOUBLE_EQ(tab(1).Val(), 1.5);
  EXPECT_EQ(tab(2).NomRef(), "E_tout");
  EXPECT_EQ(l.Courant(), "E_bas PRESSION_ESSAI 3");
}

TEST(LectBloc, RemarqueSurUneReferencePourDeuxCibles)
{
  struct Cas
  {
    const char* second;  // the record after "E_tout face1 1."
    int niveau;
    bool remarque;
  };
  const Cas cas[] = {
      {"E_tout face1 2", 1, true},   // same target, other datum
      {"E_tout face1 2", 0, false},  // not at level 0
      {"E_tout face1 1", 1, false},  // equal items: both kept, no remark
      {"E_tout face2 2", 1, false},  // another target
      {"E_bas face1 2", 1, false},   // another reference
  };
  for (const Cas& c : cas)
  {
    Liste l(std::string("blocs_essai\nE_tout face1 1.\n") + c.second + "\nlargeurs\n");
    Tableau<BlocCible> tab;
    ParaGlob::param->Change_niveau_impression(c.niveau);
    const std::string sortie = l.Lit("blocs_essai", tab);
    ParaGlob::param->Change_niveau_impression(2);
    EXPECT_EQ(tab.Taille(), 2) << c.second;
    const std::string attendu = std::string("\n ---- remarque ----- , un meme nom de reference est utilisee pour deux "
                                            "cibles differentes \n premiere cible : E_tout face1 1  seconde cible : ") +
                                c.second;
    EXPECT_EQ(sortie.find(attendu) != std::string::npos, c.remarque) << c.second << "\n" << sortie;
    EXPECT_EQ(sortie.find("etc etc"), std::string::npos);
  }
  {
    // the program's trace follows at a level above 3
    Liste l("blocs_essai\nE_tout face1 1.\nE_tout face1 2.\nlargeurs\n");
    Tableau<BlocCible> tab;
    ParaGlob::param->Change_niveau_impression(4);
    const std::string sortie = l.Lit("blocs_essai", tab);
    ParaGlob::param->Change_niveau_impression(2);
    EXPECT_NE(sortie.find(" LectBloc::Lecture( etc etc .."), std::string::npos);
  }
  {
    // element blocks never remark, whatever their data
    Liste l("epaisseurs\nE_tout 1.\nE_tout 2.\nlargeurs\n");
    Epaisseurs tab;
    EXPECT_EQ(l.Lit("epaisseurs", tab), "");
    EXPECT_EQ(tab.Taille(), 2);
  }
}

TEST(LectBloc, TraceAuDelaDuNiveau6)
{
  Liste l("epaisseurs\nlargeurs\n");
  Epaisseurs tab;
  ParaGlob::param->Change_niveau_impression(7);
  const std::string sortie = l.Lit("epaisseurs", tab);
  ParaGlob::param->Change_niveau_impression(2);
  EXPECT_EQ(sortie, " lecture epaisseurs");
}

TEST(BlocDdlLim, CopieDUnBlocEtRelectureSansNomDeMaillage)
{
  BlocScal_ou_fctnD b;
  std::istringstream("E_tout 2") >> b;
  const BlocDdlLim<BlocScal_ou_fctnD> sans(b);
  EXPECT_EQ(sans.NomMaillage(), nullptr);
  EXPECT_EQ(Ecrit(sans), "0 E_tout 2 ");

  // a block without mesh name read over one that had a name leaves no stale name
  const std::string m1 = "M1";
  BlocDdlLim<BlocScal_ou_fctnD> relu(&m1, b);
  EXPECT_EQ(Ecrit(relu), "1 M1 E_tout 2 ");
  EXPECT_FALSE(relu == sans);
  std::istringstream ent(Ecrit(sans));
  ent >> relu;
  EXPECT_EQ(relu.NomMaillage(), nullptr);
  EXPECT_TRUE(relu == sans);
}
