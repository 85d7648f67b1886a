// The base of the multi-variable functions: argument declarations and their
// classification, index tables, dependence flags, the evaluation entries with their
// checks, global variables, the diagnostic print, display and the base's restart record.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "FichierCourbes.h"
#include "FonctionEssai.h"
#include "KvTestSupport.h"
#include "OutilsFonctions.h"
#include "containers/Tableau_liste.h"
#include "functions/fonctions_nD/ErrCalculFct_nD.h"
#include "enums/Ddl_etendu.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "geometry/Coordonnee.h"
#include "quantities/Grandeur_geometrie.h"
#include "quantities/Grandeur_Tenseur.h"
#include "quantities/Grandeur_scalaire.h"
#include "tensors/ordre2/Tenseur2BB.h"
#include "tensors/ordre2/TenseurHH.h"

namespace {

// Reads an essai function whose data (declarations) follow the header record.
std::unique_ptr<FonctionEssai> LireEssai(const std::string& donnees)
{
  // The header and the closing keyword are added here, each on its own record, so donnees holds
  // declaration records alone and may itself span several records.
  FichierCourbes f("f ESSAI\n" + donnees + "\nfin_essai_\n");
  auto fct = std::make_unique<FonctionEssai>();
  // The printed text is dropped: tests that care about messages during the reading run the reader
  // themselves with their own capture.
  kvtest::CaptureCout([&] { fct->LectDonnParticulieres_Fonction_nD("f", f.lecteur.get()); });
  // The reader ends with f on return while the function goes on living, so a test may use the
  // function freely but has no access to the reading position.
  return fct;
}

// Expects an ErrCalculFct_nD after a message holding texte; returns what was printed.
std::string EchecCalcul(const std::function<void()>& f, const std::string& texte)
{
  std::string sortie;
  // EXPECT is needed here because the ASSERT macros of gtest require a void function. The text
  // search below therefore still runs when the wrong exception came out, and both failures show
  // the captured text.
  EXPECT_TRUE(kvtest::Leve<ErrCalculFct_nD>(f, &sortie)) << sortie;
  EXPECT_NE(sortie.find(texte), std::string::npos) << "expected [" << texte << "] in [" << sortie << "]";
  return sortie;
}

// ------------------------------------------------------------------ declarations

TEST(Fonction_nDArguments, TheTwoFormsOfDeclarationGiveTheSameArguments)
{
  // Four layouts of the same two names: the single keyword repeated on one record, the list, the
  // single keyword over two records, and a list followed by a single declaration. Each must keep
  // the order of writing, x then y.
  const char* const formes[] = {"  un_argument= x un_argument= y", "  deb_list_var_ x y fin_list_var_",
                                "  un_argument= x\n  un_argument= y", "  deb_list_var_ x fin_list_var_ un_argument= y"};
  for (const char* forme : formes)
  {
    auto f = LireEssai(forme);
    EXPECT_EQ(VecteurChaines(f->Nom_variables()), (std::vector<std::string>{"x", "y"})) << forme;
    EXPECT_EQ(f->NbVariable_locale(), 2);
    // x and y are free names, tied to no known quantity, so the function is not one that the typed
    // entries can evaluate.
    EXPECT_FALSE(f->Que_var_evoluees());
  }
}

TEST(Fonction_nDArguments, RepeatedNameCountsTwiceButOnceForTheDependence)
{
  // The dimension has to be set before the reading, since X1 and X2 are classified and counted
  // against it.
  ParaGlob para(2);
  auto f = LireEssai("  deb_list_var_ X1 X2 X1 fin_list_var_");
  EXPECT_EQ(VecteurChaines(f->Nom_variables()), (std::vector<std::string>{"X1", "X2", "X1"}));
  EXPECT_EQ(f->NbVariable_locale(), 3);
  // Three arguments but two distinct components. Counting X1 twice would give 3, above the
  // dimension 2, and that case stops the program, as MoreComponentsThanTheDimensionStops shows.
  // The value -1 says that the arguments are all components of the current position.
  EXPECT_EQ(f->Depend_M(), -1);
}

TEST(Fonction_nDArguments, EnumeratedGlobalsEndAscendingAndSetTheTimeFlag)
{
  ParaGlob para(3);
  // temps_courant is declared twice, once in each form, with a free name in between. A global is
  // kept once however often it is named, whereas a repeated local name keeps each of its places.
  auto f = LireEssai("  un_argument= temps_courant un_argument= x\n  deb_list_var_ energie_cinetique temps_courant fin_list_var_");
  ASSERT_EQ(f->Enu_variables_globales().Taille(), 2);
  // The order is that of the enumeration values, not of the declarations. Comparing the two
  // entries with each other avoids fixing here which of the two globals has the lower value.
  EXPECT_LT(f->Enu_variables_globales()(1), f->Enu_variables_globales()(2));
  EXPECT_TRUE(f->Enu_variables_globales().Contient(temps_courant));
  EXPECT_TRUE(f->Enu_variables_globales().Contient(energie_cinetique));
  EXPECT_EQ(VecteurChaines(f->Nom_variables()), (std::vector<std::string>{"x"}));
  EXPECT_TRUE(f->Depend_temps());
  // One local name plus two distinct globals: 1 + 2 = 3, the second mention of temps_courant
  // adding nothing.
  EXPECT_EQ(f->NbVariable(), 3);
  EXPECT_EQ(f->NbVariable_globale(), 2);
}

TEST(Fonction_nDArguments, RegisteredNameIsANamedGlobalAndCaseMatters)
{
  ParaGlob para(3);
  TypeQuelconque c(GENERIQUE_UNE_GRANDEUR_GLOBALE, NU_DDL, Grandeur_scalaire_double(2.));
  // The registration comes before the reading because the names are sorted into locals and globals
  // while they are read. With the two steps swapped, C_ma_cst would be an ordinary local argument
  // until a later update of the globals.
  para.Ajout_grandeur_consultable(&c, "C_ma_cst");
  auto f = LireEssai("  deb_list_var_ C_ma_cst ENERGIE_CINETIQUE fin_list_var_");
  EXPECT_EQ(VecteurChaines(f->Nom_variables_globales()), (std::vector<std::string>{"C_ma_cst"}));
  // Written in capitals, the name matches neither the enumerated global energie_cinetique nor a
  // registered name, so it stays a local argument and the table of enumerated globals stays empty.
  EXPECT_EQ(VecteurChaines(f->Nom_variables()), (std::vector<std::string>{"ENERGIE_CINETIQUE"}));
  EXPECT_EQ(f->Enu_variables_globales().Taille(), 0);
}

TEST(Fonction_nDArguments, ListLengthLimit)
{
  // The closing keyword is left out of l199 so that the same text serves twice: closed as it
  // stands for the longest accepted list, and with v200 added for the first refused one.
  std::string l199 = "  deb_list_var_";
  for (int i = 1; i <= 199; ++i)
    l199 += " v" + std::to_string(i);
  auto f = LireEssai(l199 + " fin_list_var_");
  EXPECT_EQ(f->NbVariable_locale(), 199);

  const std::string l200 = l199 + " v200 fin_list_var_";
  // The second text is short but closes its list on the next record. A list must end on the record
  // that opened it, and breaking this gives the same error as a list that is too long.
  for (const std::string& donnees : {l200, std::string("  deb_list_var_ a b\n fin_list_var_")})
  {
    FichierCourbes fc("f ESSAI\n" + donnees + "\nfin_essai_\n");
    FonctionEssai fct;
    bool erreur = false;
    // The exception is caught inside the captured call, so that the capture ends normally and
    // hands back the text printed before the throw.
    const std::string sortie = kvtest::CaptureCout([&] {
      try
      {
        fct.LectDonnParticulieres_Fonction_nD("f", fc.lecteur.get());
      }
      catch (UtilLecture::ErrNouvelleDonnee& e)
      {
        // The code counts as well as the type: an ErrNouvelleDonnee with another code leaves
        // erreur false and the test fails.
        erreur = e.code == -1;
      }
    });
    EXPECT_TRUE(erreur);
    EXPECT_NE(sortie.find("\n erreur de lecture au niveau d'une liste de variable  "), std::string::npos);
    EXPECT_NE(sortie.find("** erreur lecture parametre d'une d'une fonction nD ** **"), std::string::npos);
  }
}

TEST(Fonction_nDArguments, SectionKeywordAmongTheDeclarationsIsAReadingError)
{
  // The section keyword noeuds stands behind a valid declaration on the same record. The expected
  // message speaks of the current line holding a global keyword, so a good start of the record
  // does not save it.
  FichierCourbes fc("f ESSAI\n  un_argument= x\n  un_argument= y noeuds\nfin_essai_\n");
  FonctionEssai fct;
  bool erreur = false;
  const std::string sortie = kvtest::CaptureCout([&] {
    try
    {
      fct.LectDonnParticulieres_Fonction_nD("f", fc.lecteur.get());
    }
    catch (UtilLecture::ErrNouvelleDonnee& e)
    {
      erreur = e.code == -1;
    }
  });
  EXPECT_TRUE(erreur);
  EXPECT_NE(sortie.find("la ligne courante contient un mot cle global"), std::string::npos) << sortie;
}

// ------------------------------------------------------------------ index tables

TEST(Fonction_nDIndex, CoordinateAndTensorFamilies)
{
  ParaGlob para(2);
  // The two families are interleaved on purpose. Grouping X1 with X2 and SIG11 with SIG22 must not
  // disturb the order of the arguments, which the values at the end of the test confirm.
  FonctionEssai f(Liste<std::string>({"X1", "SIG11", "SIG22", "X2"}));
  EXPECT_TRUE(f.Que_var_evoluees());
  const Tableau<int>& posi = f.Posi_ddl_enum();
  ASSERT_EQ(posi.Taille(), 4);
  // The rank is counted within each family: X1 and X2 both point to coordinate 1, SIG11 and SIG22
  // both to tensor 1, hence 1 four times.
  for (int i = 1; i <= 4; ++i)
    EXPECT_EQ(posi(i), 1) << i;
  // Four arguments give two quantities to fill, one per family. The calls to front() and back()
  // below need this size, hence ASSERT.
  ASSERT_EQ(f.Li_equi_Quel_evolue().size(), 2u);
  EXPECT_EQ(f.Li_equi_Quel_evolue().front().Const_Grandeur_pointee()->Type_grandeurAssocie(), COORDONNEE);
  // the stress family is held in the variance of its quantity
  TypeQuelconque& sig = f.Li_equi_Quel_evolue().back();
  // This must hold before the static_cast below, which does no check of its own: with another
  // quantity type the cast pointer would be misused.
  ASSERT_EQ(sig.Const_Grandeur_pointee()->Type_grandeurAssocie(), TENSEURHH);
  // The code 2 stands for a coordinate component (X1) and 3 for a tensor component (SIG11).
  EXPECT_EQ(f.Type_des_variables()(1), 2);
  EXPECT_EQ(f.Type_des_variables()(2), 3);
  // list form: the caller fills the family quantities
  TenseurHH& s = static_cast<Grandeur_TenseurHH*>(sig.Grandeur_pointee())->RefConteneurTenseur();
  s.Coor(1, 1) = 10.;
  s.Coor(2, 2) = 20.;
  Coordonnee& c = static_cast<Grandeur_coordonnee*>(f.Li_equi_Quel_evolue().front().Grandeur_pointee())
                      ->ConteneurCoordonnee();
  c(1) = 1.;
  c(2) = 2.;
  // No argument is a scalar, so the table of scalar values may be null. The two lists are the
  // function's own, which this entry demands, and the values written above are read from them in
  // place.
  Tableau<double>* r = f.Valeur_FnD_Evoluee(nullptr, &f.Li_enu_etendu_scalaire(), &f.Li_equi_Quel_evolue());
  // The essai function gives its arguments back, so the result shows what reached it: X1=1,
  // SIG11=10, SIG22=20, X2=2, in the order of declaration.
  EXPECT_EQ(Valeurs(*r), (std::vector<double>{1., 10., 20., 2.}));
}

TEST(Fonction_nDIndex, ScalarRankAndList)
{
  ParaGlob para(3);
  FonctionEssai f(Liste<std::string>({"TEMP", "X1", "EPAIS"}));
  // EPAIS is the third argument but the second scalar. X1 belongs to the coordinates and takes no
  // place among the scalars, so the rank is 2.
  EXPECT_EQ(f.Posi_ddl_enum()(3), 2);
  std::vector<std::string> l;
  for (const Ddl_enum_etendu& d : f.Li_enu_etendu_scalaire())
    l.push_back(d.Nom_plein());
  EXPECT_EQ(l, (std::vector<std::string>{"TEMP", "EPAIS"}));
}

TEST(Fonction_nDIndex, DependenceOnThePosition)
{
  // One set of arguments in a given dimension, with the dependence flags expected for the three
  // positions.
  struct Cas
  {
    int dim;
    std::vector<const char*> noms;
    int M, Mt, M0;
  };
  // How the flags read: 0 when no argument is a component of that position, -1 when all the
  // arguments are, and otherwise the number of components. X1 and X2 give -1, but adding TEMP
  // gives 2. X1_t and X2_t give -1 even in dimension 3, so -1 does not require every component of
  // the space.
  const Cas cas[] = {
      {2, {"X1", "X2"}, -1, 0, 0},
      {2, {"X1", "X2", "TEMP"}, 2, 0, 0},
      {3, {"X1_t", "X2_t"}, 0, -1, 0},
      {3, {"X1_t0", "a"}, 0, 0, 1},
      {3, {"a"}, 0, 0, 0},
  };
  for (const Cas& c : cas)
  {
    // A new ParaGlob for each case, because the dimension changes from one to the next and must be
    // in place when the function is built.
    ParaGlob para(c.dim);
    // Tableau is numbered from 1 and std::vector from 0, hence the shift by one in the copy below.
    Tableau<std::string> noms(static_cast<int>(c.noms.size()));
    for (int i = 1; i <= noms.Taille(); ++i)
      noms(i) = c.noms[i - 1];
    FonctionEssai f(noms);
    EXPECT_EQ(f.Depend_M(), c.M) << c.noms[0];
    EXPECT_EQ(f.Depend_Mt(), c.Mt) << c.noms[0];
    EXPECT_EQ(f.Depend_M0(), c.M0) << c.noms[0];
  }
}

TEST(Fonction_nDIndex, MoreComponentsThanTheDimensionStops)
{
  ParaGlob para(2);
  // The function is built inside the macro since it is the constructor that stops: three distinct
  // components exceed the dimension 2.
  KV_EXPECT_STOP(FonctionEssai f(Liste<std::string>({"X1", "X2", "X3"})),
                 "\n **** erreur le nombre de composante de dependance a M_tdt 3 est plus grand que la dimension 2");
}

TEST(Fonction_nDIndex, FactoryRefusesTheNoFunctionKind)
{
  KV_EXPECT_STOP(Fonction_nD::New_Fonction_nD("f", AUCUNE_FONCTION_nD),
                 "\nErreur : valeur incorrecte du type de Fonction_nD : AUCUNE_FONCTION_nD ");
  // every kind offered can be built, in the order of the values
  const std::list<EnumFonction_nD> liste = Fonction_nD::Liste_Fonction_disponible();
  ASSERT_GE(liste.size(), 2u);
  EXPECT_EQ(liste.front(), FONCTION_EXPRESSION_LITTERALE_nD);
  // Used as a mark for "no previous kind", so the comparison is skipped on the first turn. From
  // the second turn the strict < refuses both a wrong order and a kind listed twice.
  EnumFonction_nD precedent = AUCUNE_FONCTION_nD;
  for (EnumFonction_nD t : liste)
  {
    // The factory hands over an object that the caller must delete, which the unique_ptr does at
    // each turn.
    std::unique_ptr<Fonction_nD> f(Fonction_nD::New_Fonction_nD("f", t));
    EXPECT_EQ(f->Type_Fonction(), t);
    if (precedent != AUCUNE_FONCTION_nD) {
      EXPECT_LT(precedent, t);
    }
    precedent = t;
  }
}

TEST(Fonction_nDIndex, CopyOwnsItsListsAndIterators)
{
  ParaGlob para(2);
  auto source = std::make_unique<FonctionEssai>(Liste<std::string>({"X1", "X2"}));
  FonctionEssai copie(*source);
  // The source is destroyed before the copy is used. A copy whose lists or iterators still pointed
  // into the source would then work on freed memory.
  source.reset();
  Coordonnee& c = static_cast<Grandeur_coordonnee*>(copie.Li_equi_Quel_evolue().front().Grandeur_pointee())
                      ->ConteneurCoordonnee();
  c(1) = 4.;
  c(2) = 5.;
  // The lists passed belong to the copy, which must recognise them as its own; 4 and 5, written
  // into its coordinate just above, come back as X1 and X2.
  Tableau<double>* r = copie.Valeur_FnD_Evoluee(nullptr, &copie.Li_enu_etendu_scalaire(), &copie.Li_equi_Quel_evolue());
  EXPECT_EQ(Valeurs(*r), (std::vector<double>{4., 5.}));
}

// ------------------------------------------------------------------ evaluation entries

TEST(Fonction_nDEvaluation, CoordinatesFlattenedInArgumentOrder)
{
  ParaGlob para(2);
  // X2 is declared before X1, so the coordinate (1.5, -2) must reach the function as (-2, 1.5). A
  // plain copy of the coordinate would pass if the names were in natural order.
  FonctionEssai f(Liste<std::string>({"X2", "X1"}));
  Tableau<Coordonnee> coor(1, Coordonnee(2));
  coor(1)(1) = 1.5;
  coor(1)(2) = -2.;
  Tableau<double>* r = f.Val_FnD_Evoluee(nullptr, &coor, nullptr);
  EXPECT_EQ(Valeurs(*r), (std::vector<double>{-2., 1.5}));
  // The missing scalar table is accepted because the function has no scalar argument. The missing
  // coordinate table is refused, with an exception that the caller can catch.
  EchecCalcul([&] { f.Val_FnD_Evoluee(nullptr, nullptr, nullptr); }, "  coor_ddl_enum pointe sur NULL ");
}

TEST(Fonction_nDEvaluation, ScalarsAndTensorComponents)
{
  ParaGlob para(2);
  FonctionEssai f(Liste<std::string>({"TEMP", "SIG11", "EPAIS", "SIG22"}));
  Tableau<double> val(2);
  val(1) = 20.;
  val(2) = 0.5;
  Tenseur2BB S(3., 7., 1.);
  // The table holds the address of S, not a tensor of its own, so S has to outlive the call below.
  Tableau<TenseurBB*> tens(1, &S);
  Tableau<double>* r = f.Val_FnD_Evoluee(&val, nullptr, &tens);
  // Scalars are taken by rank in val and tensor components by their indices: TEMP=val(1)=20,
  // SIG11=3, EPAIS=val(2)=0.5, SIG22=7.
  EXPECT_EQ(Valeurs(*r), (std::vector<double>{20., 3., 0.5, 7.}));
  // One value for two scalar arguments: the length is compared with the number of scalars before
  // use, and the message gives the length received.
  Tableau<double> court(1);
  EchecCalcul([&] { f.Val_FnD_Evoluee(&court, nullptr, &tens); }, "  taille val_ddl_enum  = 1");
}

TEST(Fonction_nDEvaluation, ListFormRequiresTheFunctionsOwnLists)
{
  ParaGlob para(3);
  FonctionEssai f(Liste<std::string>({"TEMP", "X1"}));
  Tableau<double> val(1, 3.);
  // Same content, another address. The entry compares the identity of the list, not its elements,
  // so even an exact copy is refused.
  List_io<Ddl_enum_etendu> copie = f.Li_enu_etendu_scalaire();
  EchecCalcul([&] { f.Valeur_FnD_Evoluee(&val, &copie, &f.Li_equi_Quel_evolue()); },
              "  la liste des enum etendu scalaires n'est pas celle fournie par la fonction");
  Tableau<double>* r = f.Valeur_FnD_Evoluee(&val, &f.Li_enu_etendu_scalaire(), &f.Li_equi_Quel_evolue());
  // The coordinate quantity of X1 was left unfilled and still holds its initial zero, hence 3 for
  // TEMP and 0 for X1.
  EXPECT_EQ(Valeurs(*r), (std::vector<double>{3., 0.}));
}

TEST(Fonction_nDEvaluation, GenericQuantityGivesTheScalarAskedFor)
{
  ParaGlob para(3);
  FonctionEssai f(Liste<std::string>({"TEMP", "DEPLACEMENT"}));
  // DEPLACEMENT names a whole vector rather than one component, so it is kept apart from the
  // extended dofs and its value comes through the table of generic quantities.
  ASSERT_EQ(f.Tab_enu_quelconque().Taille(), 1);
  Coordonnee u(3);
  u(1) = 1.;
  u(2) = 2.;
  u(3) = 3.;
  TypeQuelconque q(DEPLACEMENT, UX, Grandeur_coordonnee(u));
  Tableau<const TypeQuelconque*> tqi(1, &q);
  // Rank, counted from 1, of the scalar to take in each generic quantity: 3 picks the third
  // component of u, which is 3.
  Tableau<int> num(1, 3);
  Tableau<double> val(1, 9.);
  Tableau<double>* r = f.Val_FnD_Evoluee(&val, nullptr, nullptr, &tqi, &num);
  EXPECT_EQ(Valeurs(*r), (std::vector<double>{9., 3.}));
  // Without a table of ranks the first scalar of the quantity is taken, here 1.
  r = f.Val_FnD_Evoluee(&val, nullptr, nullptr, &tqi, nullptr);
  EXPECT_EQ(Valeurs(*r), (std::vector<double>{9., 1.}));
  EchecCalcul([&] { f.Val_FnD_Evoluee(&val, nullptr, nullptr, nullptr, nullptr); }, "  tqi pointe sur NULL ");
}

TEST(Fonction_nDEvaluation, FreeNameRefusesTheTypedEntries)
{
  FonctionEssai f(Liste<std::string>({"a"}));
  // Nothing tells a typed entry which value belongs to the free name a, so it refuses even though
  // every table is null. The scalar table below remains usable because it goes by position alone.
  EchecCalcul([&] { f.Val_FnD_Evoluee(nullptr, nullptr, nullptr); },
              "\n erreur appel Val_FnD_Evoluee(, variables non definies ! ");
  Tableau<double> t(1, 4.);
  EXPECT_EQ(Valeurs(*f.Valeur_FnD_tab_scalaire(&t)), std::vector<double>{4.});
}

TEST(Fonction_nDEvaluation, WrongArgumentCountIsRecoverable)
{
  FonctionEssai f(Liste<std::string>({"a", "b"}));
  // Three values for two arguments. The call throws instead of stopping the program, so a caller
  // may catch the failure and go on.
  Tableau<double> t(3, 1.);
  EchecCalcul([&] { f.Valeur_FnD_tab_scalaire(&t); },
              "\n *** erreur d'appel de fonction nD, le nombre d'arguments (3) n'est pas coherent");
}

TEST(Fonction_nDEvaluation, GlobalsOnly)
{
  ParaGlob para(3);
  auto f = LireEssai("  un_argument= temps_courant");
  // The time is set after the function was read: the value is fetched at each evaluation, not
  // frozen at the reading.
  para.Mise_a_jour_grandeur_consultable_Scalaire_double(temps_courant, 0.25);
  EXPECT_EQ(Valeurs(*f->Valeur_pour_variables_globales()), std::vector<double>{0.25});
  auto g = LireEssai("  un_argument= temps_courant un_argument= x");
  EchecCalcul([&] { g->Valeur_pour_variables_globales(); },
              "\n *** erreur d'appel de fonction nD, on ne devrait pas avoir de variables autre que globales !! ");
  // The refusal comes before the kind's own computation, so no call has been counted.
  EXPECT_EQ(g->nb_appels, 0);
}

TEST(Fonction_nDEvaluation, NamedVectorGlobalMustHoldOneScalar)
{
  ParaGlob para(3);
  // The size given here decides: a vector of one component can stand for a scalar, while v2 with
  // two components cannot. Both functions are read without complaint and the difference shows at
  // the evaluation.
  Grandeur_Vecteur_Nommer v1("v1", 1, nullptr);
  v1.ConteneurVecteur()(1) = 6.;
  Grandeur_Vecteur_Nommer v2("v2", 2, nullptr);
  TypeQuelconque q1(STATISTIQUE, NU_DDL, v1), q2(STATISTIQUE, NU_DDL, v2);
  para.Ajout_grandeur_consultable(&q1, "v1");
  para.Ajout_grandeur_consultable(&q2, "v2");
  auto f = LireEssai("  un_argument= v1");
  EXPECT_EQ(Valeurs(*f->Valeur_pour_variables_globales()), std::vector<double>{6.});
  auto g = LireEssai("  un_argument= v2");
  EchecCalcul([&] { g->Valeur_pour_variables_globales(); }, "correspond a un vecteur a plusieur composantes");
}

TEST(Fonction_nDEvaluation, MissingGlobalIsRecoverableAndNeverSpendsTheErrorExit)
{
  ParaGlob para(3);
  // energie_cinetique is known as an enumerated global, so the reading accepts it although nobody
  // has supplied a value. The lack is noticed when the value is needed.
  auto f = LireEssai("  un_argument= energie_cinetique");
  const int avant = Nombre_appels_Sortie();
  // Failing twice in the same way shows that the first failure leaves the function in a state
  // where it can be called again.
  for (int k = 0; k < 2; ++k)
    EchecCalcul([&] { f->Valeur_pour_variables_globales(); },
                " la variable globale  energie_cinetique, n'est pas disponible, on ne peut pas continuer  ");
  Tableau<double> court(1);
  FonctionEssai h(Liste<std::string>({"a", "b"}));
  EchecCalcul([&] { h.Valeur_FnD_tab_scalaire(&court); }, "n'est pas coherent");
  // Both kinds of failure, a missing global and a wrong argument count, must throw without going
  // through Sortie, whose number of calls is therefore unchanged.
  EXPECT_EQ(Nombre_appels_Sortie(), avant);
}

TEST(Fonction_nDEvaluation, KindFailureBecomesErrCalculFct_nD)
{
  FonctionEssai f(Liste<std::string>({"a"}));
  // Makes the essai kind fail inside its computation; the entry then prints its own name and
  // throws ErrCalculFct_nD instead of returning a result.
  f.echec = true;
  Tableau<double> t(1, 1.);
  EchecCalcul([&] { f.Valeur_FnD_tab_scalaire(&t); }, "\n ** erreur \n Valeur_FnD_tab_scalaire(...");
}

// A kind whose computation leaves by one of the two error exits.
struct FonctionQuiSort : FonctionEssai
{
  // Selects the exception thrown by the computation; the test switches it between two calls on the
  // same object.
  bool finale = false;  // ErrSortieFinale, else ErrSortie
  using FonctionEssai::FonctionEssai;
  Tableau<double>* Valeur_FnD_interne(Tableau<double>*) override
  {
    if (finale)
      throw ErrSortieFinale();
    throw ErrSortie();
  }
};

TEST(Fonction_nDEvaluation, ErrorExitsInsideTheKind)
{
  // a first error exit becomes a recoverable failure of the evaluation; a final stop passes
  FonctionQuiSort f(Liste<std::string>({"a"}));
  // No argument at all, because Valeur_pour_variables_globales refuses a function with local
  // variables before reaching the computation. f keeps one argument to suit the scalar table.
  FonctionQuiSort g;
  Tableau<double> t(1, 1.);
  const std::vector<std::pair<const char*, std::function<void(FonctionQuiSort&)>>> entrees = {
      {"Valeur_FnD_tab_scalaire", [&t](FonctionQuiSort& h) { h.Valeur_FnD_tab_scalaire(&t); }},
      {"Valeur_pour_variables_globales", [](FonctionQuiSort& h) { h.Valeur_pour_variables_globales(); }},
  };
  for (const auto& e : entrees)
  {
    SCOPED_TRACE(e.first);
    // Pairs each entry with the object that suits it. The conversion to std::string makes this a
    // comparison of text, where two const char* would compare addresses.
    FonctionQuiSort& h = std::string(e.first) == "Valeur_FnD_tab_scalaire" ? f : g;
    h.finale = false;
    EchecCalcul([&] { e.second(h); }, std::string(" ** erreur "));
    h.finale = true;
    std::string sortie;
    EXPECT_TRUE(kvtest::Leve<ErrSortieFinale>([&] { e.second(h); }, &sortie)) << sortie;
    // The final stop goes through the entry without being converted and without any message being
    // added on the way.
    EXPECT_EQ(sortie, "");
  }
}

TEST(Fonction_nDEvaluation, DiagnosticPrintByLevel)
{
  ParaGlob para(3);
  auto f = LireEssai("  un_argument= a un_argument= temps_courant");
  Tableau<double> t(1, 2.);
  struct Cas
  {
    int niveau;
    std::vector<const char*> present, absent;
  };
  // The levels are not simply cumulative: 8 prints one compact line without the names, 5 gives the
  // locals and the result, 7 adds the globals, and 3 prints nothing about the function. The time
  // was never set here, hence its 0.
  const Cas cas[] = {
      {8, {"--f:f : => val(1)= 2 val(2)= 0"}, {"les_variables_lues"}},
      {5, {" --- fonction: f : ", " les_variables_lues:  a = 2", " ==>> retour fonction:  val(1)= 2"}, {"enumeres_globaux"}},
      {7, {" les_variables_lues:  a = 2", " enumeres_globaux:  temps_courant = 0"}, {}},
      {3, {}, {"fonction"}},
  };
  for (const Cas& c : cas)
  {
    f->Niveau(c.niveau);
    // Only the evaluation is captured, so text printed by the reading cannot satisfy or spoil the
    // searches.
    const std::string s = kvtest::CaptureCout([&] { f->Valeur_FnD_tab_scalaire(&t); });
    for (const char* p : c.present)
      EXPECT_NE(s.find(p), std::string::npos) << c.niveau << " [" << p << "] in [" << s << "]";
    for (const char* a : c.absent)
      EXPECT_EQ(s.find(a), std::string::npos) << c.niveau << " [" << a << "] in [" << s << "]";
  }
}

TEST(Fonction_nDEvaluation, ExplicitCountOfArguments)
{
  FonctionEssai f(Liste<std::string>({"a", "b"}));
  const double v[] = {1.5, 0.};
  // The call returns the first value of the result, and the complete result stays in ret.
  EXPECT_EQ(f.Val_avec_nbArgVariable(2, v), 1.5);
  EXPECT_EQ(Valeurs(f.ret), (std::vector<double>{1.5, 0.}));
  const double w[] = {7.};
  // Fewer values than arguments are accepted: with 7 alone, the second place of the result is 0.
  f.Val_avec_nbArgVariable(1, w);
  EXPECT_EQ(Valeurs(f.ret), (std::vector<double>{7., 0.}));
  const double trop[] = {1., 2., 3.};
  // Too many values stop the program, unlike the table entry, which throws a recoverable error
  // when the count is wrong.
  KV_EXPECT_STOP(f.Val_avec_nbArgVariable(3, trop), " le nombre d'argument est superieur a 2");
}

TEST(Fonction_nDEvaluation, ExtendedDofEntry)
{
  ParaGlob para(3);
  FonctionEssai f(Liste<std::string>({"TEMP", "EPAIS"}));
  Tableau<Ddl_etendu> t(2);
  // The entries stand in the order of the arguments, each carrying its dof together with its
  // value.
  t(1) = Ddl_etendu(Ddl_enum_etendu("TEMP"), 4.);
  t(2) = Ddl_etendu(Ddl_enum_etendu("EPAIS"), 0.1);
  EXPECT_EQ(Valeurs(*f.Valeur_FnD(&t, nullptr)), (std::vector<double>{4., 0.1}));
  FonctionEssai g(Liste<std::string>({"a"}));
  // The free name a is no extended dof, so this entry cannot serve the function and the program
  // stops.
  KV_EXPECT_STOP(g.Valeur_FnD(&t, nullptr), "  les variables de passage ne sont pas tous des ddl etendue");
}

// ------------------------------------------------------------------ late globals

TEST(Fonction_nDGlobales, LocalNameThatBecameGlobalMoves)
{
  ParaGlob para(3);
  auto f = LireEssai("  deb_list_var_ a u a b fin_list_var_");
  // Nothing registered matches a local name yet, so nothing moves and the answer is false. The
  // same call after the registration returns true.
  EXPECT_FALSE(f->Mise_a_jour_variables_globales_interne());
  TypeQuelconque c(GENERIQUE_UNE_GRANDEUR_GLOBALE, NU_DDL, Grandeur_scalaire_double(5.));
  para.Ajout_grandeur_consultable(&c, "a");
  EXPECT_TRUE(f->Mise_a_jour_variables_globales_interne());
  // Both places of a leave the locals, and u and b close up in their order. The globals receive a
  // once.
  EXPECT_EQ(VecteurChaines(f->Nom_variables()), (std::vector<std::string>{"u", "b"}));
  EXPECT_EQ(VecteurChaines(f->Nom_variables_globales()), (std::vector<std::string>{"a"}));
  Tableau<double> t(2, 1.);
  // After the move the caller supplies two values instead of four. The function receives the
  // locals first and the globals behind them, hence 1, 1, 5.
  EXPECT_EQ(Valeurs(*f->Valeur_FnD_tab_scalaire(&t)), (std::vector<double>{1., 1., 5.}));
}

// ------------------------------------------------------------------ display and restart

TEST(Fonction_nDAffichage, DistinctNamesSortedAndKindOfExtendedDofs)
{
  ParaGlob para(3);
  FonctionEssai f(Liste<std::string>({"zeta", "TEMP", "alpha", "zeta"}));
  const std::string s1 = kvtest::CaptureCout([&] { f.Affiche_interne(1); });
  // The count 4 includes the repeated zeta, while the names are listed once and sorted by
  // character code, which puts the capitals of TEMP before alpha.
  EXPECT_NE(s1.find("\n les_variables_lues: (nb total avec redondance= 4) TEMP alpha zeta "), std::string::npos) << s1;
  EXPECT_EQ(s1.find("type scalaire"), std::string::npos);
  // Level 2 adds the kind and the current value of the extended dofs, which level 1 leaves out.
  const std::string s2 = kvtest::CaptureCout([&] { f.Affiche_interne(2); });
  EXPECT_NE(s2.find(" TEMP type scalaire: valeur actuelle= 0"), std::string::npos) << s2;
}

TEST(Fonction_nDRestart, RecordFormAndRoundTrip)
{
  ParaGlob para(3);
  auto f = LireEssai("  deb_list_var_ TEMP X1 a TEMP fin_list_var_\n  permet_affichage_ 3");
  std::ostringstream os;
  f->Ecrit_base_info(os, 1);
  const std::string rec = os.str();
  // The free name a has no extended dof and is missing from this table, while the repeated TEMP is
  // kept, giving 3 entries for 4 arguments.
  EXPECT_NE(rec.find("\n enum_etendu_locaux: Tableau :taille= 3  TEMP  X1  TEMP "), std::string::npos) << rec;
  EXPECT_NE(rec.find(" \n variables_globales_en_enumere= taille 0  "), std::string::npos);
  EXPECT_NE(rec.find(" \n variables_globales_en_string= taille 0  "), std::string::npos);
  // TEMP counts once for each of its places, so there are 2 scalars beside the one coordinate
  // component.
  EXPECT_NE(rec.find("\n bilan_var_evolue_il_y_a: 2 scalaire(s) 1 coordonnee(s) 0 composante(s)_de_tenseur 0 grandeur_quelconque "),
            std::string::npos)
      << rec;
  EXPECT_NE(rec.find("\n permet_affichage_ 3 "), std::string::npos);

  FonctionEssai g("f");
  // A word is placed behind the record to show that the reading takes the record whole and nothing
  // more: the next extraction must find suite.
  std::istringstream is(rec + " suite");
  g.Lect_base_info(is, 1);
  EXPECT_EQ(VecteurChaines(g.Nom_variables()), (std::vector<std::string>{"TEMP", "X1", "a", "TEMP"}));
  EXPECT_EQ(g.Permet_affichage(), 3);
  EXPECT_EQ(g.Tab_enu_etendu().Taille(), 3);
  std::string reste;
  is >> reste;
  EXPECT_EQ(reste, "suite");
  std::ostringstream autre;
  // With the second argument at 2 the base writes nothing, since its record belongs to case 1.
  f->Ecrit_base_info(autre, 2);
  EXPECT_EQ(autre.str(), "");
}

TEST(Fonction_nDRestart, GlobalsRoundTrip)
{
  ParaGlob para(3);
  TypeQuelconque c(GENERIQUE_UNE_GRANDEUR_GLOBALE, NU_DDL, Grandeur_scalaire_double(2.));
  para.Ajout_grandeur_consultable(&c, "C_k");
  auto f = LireEssai("  deb_list_var_ temps_courant C_k x fin_list_var_");
  std::ostringstream os;
  f->Ecrit_base_info(os, 1);
  EXPECT_NE(os.str().find(" \n variables_globales_en_enumere= taille 1  temps_courant "), std::string::npos);
  // Built with a name alone, without arguments: what the expectations below find comes from the
  // record, while the ParaGlob still holds C_k.
  FonctionEssai g("f");
  std::istringstream is(os.str());
  g.Lect_base_info(is, 1);
  EXPECT_EQ(VecteurChaines(g.Nom_variables_globales()), (std::vector<std::string>{"C_k"}));
  ASSERT_EQ(g.Enu_variables_globales().Taille(), 1);
  EXPECT_EQ(g.Enu_variables_globales()(1), temps_courant);
  Tableau<double> t(1, 3.);
  // The order of the values is the local x=3, then the enumerated time, still 0, then the named
  // C_k=2.
  EXPECT_EQ(Valeurs(*g.Valeur_FnD_tab_scalaire(&t)), (std::vector<double>{3., 0., 2.}));
}

TEST(Fonction_nDRestart, TransferKeepsOwnPrintLevelAndBaseChoice)
{
  ParaGlob para(2);
  FonctionEssai source(Liste<std::string>({"X1", "X2"}));
  // The target differs from the source in name, arguments, print level and base choice, so each
  // expectation below tells a transferred item from a kept one.
  FonctionEssai cible(Liste<std::string>({"a"}), "autre");
  cible.Niveau(4);
  cible.ChangeAbsolue(1);
  cible.Transfert_info(source);
  EXPECT_EQ(VecteurChaines(cible.Nom_variables()), (std::vector<std::string>{"X1", "X2"}));
  EXPECT_EQ(cible.NomFonction(), "essai");
  EXPECT_EQ(cible.Depend_M(), -1);
  EXPECT_EQ(cible.Permet_affichage(), 4);
  EXPECT_EQ(cible.Absolue(), 1);
}

}  // namespace
