// The command-file builder in process: the two head questions, the section menu, and the
// XML schema with the records' types checked by xmllint.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "KvTestSupport.h"
#include "RepertoireTemporaire.h"
#include "containers/Basiques.h"
#include "enums/Enum_IO_XML.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "project/Projet.h"
#include "project/PrototypesElements.h"

namespace {

// A reader of the builder mode whose new command file "neuf.info" is open.
std::unique_ptr<UtilLecture> LecteurNeuf()
{
  const char* args[] = {"KVpp", "-n", "neuf"};
  std::unique_ptr<UtilLecture> lec;
  kvtest::CaptureCout([&] {
    lec = std::make_unique<UtilLecture>(3, args);
    lec->OuvrirFichier();
  });
  return lec;
}

// The new command file, once closed.
std::string Fichier(UtilLecture& lec)
{
  lec.fermeture_pointInfo();
  return RepertoireTemporaire::Lire("neuf.info");
}

struct CasTete
{
  std::string reponses;  // console input; "" is an input that has ended at once
  int valeur;
  std::vector<std::string> messages;  // printed, in this order
};

void VerifieTete(const std::vector<CasTete>& cas, int (*question)(UtilLecture*), const std::string& enregistrement)
{
  for (const CasTete& c : cas)
  {
    RepertoireTemporaire rep;
    auto lec = LecteurNeuf();
    int valeur = 0;
    std::string sortie;
    {
      kvtest::CinScript cin(c.reponses);
      sortie = kvtest::CaptureCout([&] { valeur = question(lec.get()); });
    }
    EXPECT_EQ(valeur, c.valeur) << "[" << c.reponses << "]";
    std::size_t p = 0;
    for (const std::string& m : c.messages)
    {
      const std::size_t q = sortie.find(m, p);
      EXPECT_NE(q, std::string::npos) << "[" << m << "] after [" << c.reponses << "] in:\n" << sortie;
      if (q != std::string::npos)
        p = q + m.size();
    }
    // the record under its three comment lines, read back by the reader of the head
    const std::string f = Fichier(*lec);
    EXPECT_NE(f.find(enregistrement + std::to_string(c.valeur) + "\n"), std::string::npos) << f;
    EXPECT_EQ(std::count(f.begin(), f.end(), '\n'), 5) << f;
  }
}

// Runs the builder's construction with every console answer at its default (no input).
class ProjetNeuf
{
 public:
  ProjetNeuf()
  {
    const char* args[] = {"KVpp", "-n", "neuf"};
    kvtest::CinScript cin("");
    sortie_ = kvtest::CaptureCout([&] { projet_ = std::make_unique<Projet>(mode_, 3, args); });
  }
  Projet* operator->() { return projet_.get(); }
  const std::string& Mode() const { return mode_; }
  const std::string& Sortie() const { return sortie_; }
  // The menu with the given console input; returns what it printed.
  std::string Menu(const std::string& reponses)
  {
    kvtest::CinScript cin(reponses);
    return kvtest::CaptureCout([&] { projet_->Def_fichier_commande(mode_); });
  }

 private:
  PrototypesElements prototypes_;  // as in the program, built first and outliving the project
  std::string mode_;
  std::string sortie_;
  std::unique_ptr<Projet> projet_;
};

const char* const kHors = "\n le cas 15 n'est pas encore traite !!, mais cela devrait ce faire sans tarder ";

}  // namespace

TEST(ProjetCommande, QuestionDimension)
{
  const std::string erreur = "\n Erreur on attendait 1 2 ou 3 !!, redonnez une bonne valeur";
  VerifieTete({{"\n", 3, {"\n ==> Dimension espace geometrique (defaut 3) : 1 2 ou 3 ?  ", "--> valeur: 3 "}},
               {"", 3, {"--> valeur: 3 "}},
               {"f\n", 3, {}},
               {"1\n", 1, {}},
               {"2", 2, {}},
               // a wrong answer: the message, then the next answer (the question is not asked again)
               {"4\n2\n", 2, {erreur, "\n ou taper fin_prog pour arreter le programme"}},
               {"4\n", 3, {erreur, "--> valeur: 3 "}}},
              &Projet::Info_commande_dimension, "\n#----------------------------------------------------"
                                               "\n# definition de la dimension de l'espace de travail |"
                                               "\n#----------------------------------------------------"
                                               "\n dimension   ");
}

TEST(ProjetCommande, QuestionNiveauCommentaire)
{
  const std::string erreur = "\n Erreur on attendait un entier entre 0 et 10 !!, ";
  VerifieTete({{"\n", 3, {"\n ==> Niveau de commentaire souhaitez (defaut 3) : 0 a 10 ?  ",
                          "-->  valeur par defaut : 3 "}},
               {"", 3, {"-->  valeur par defaut : 3 "}},
               {"f\n", 3, {}},
               {"0\n", 0, {}},
               {"10\n", 10, {}},
               {"12\n-1\n2x\n7\n", 7, {erreur, erreur, erreur}},
               {"11\n", 3, {erreur, "-->  valeur par defaut : 3 "}}},
              &Projet::Info_commande_niveauCommentaire,
              "\n#---------------------------------------------------------------"
              "\n# definition facultative du niveau d'impression (entre 0 et 10)|"
              "\n#---------------------------------------------------------------"
              "\n niveau_commentaire   ");
}

TEST(ProjetCommande, FinProgArreteLesDeuxQuestions)
{
  for (int (*question)(UtilLecture*) : {&Projet::Info_commande_dimension, &Projet::Info_commande_niveauCommentaire})
  {
    RepertoireTemporaire rep;
    auto lec = LecteurNeuf();
    kvtest::CinScript cin("x\nfin_prog\n3\n");
    const kvtest::ResultatArret r = kvtest::ExecuteJusquArret([&] { question(lec.get()); });
    EXPECT_TRUE(r.arrete);
  }
}

TEST(ProjetCommande, ConstructionSansReponse)
{
  // no console input: every question takes its default, the head is complete
  RepertoireTemporaire rep;
  ProjetNeuf p;
  EXPECT_EQ(p.Mode(), "def_fichier_commande");
  ASSERT_NE(p->Algori_projet(), nullptr);
  ASSERT_NE(p->VariablesExporter_projet(), nullptr);
  p.Menu("");
  const std::string f = RepertoireTemporaire::Lire("neuf.info");
  for (const char* t : {"fichier de commande", "\n dimension   3\n", "\n niveau_commentaire   3\n", "TYPE_DE_CALCUL",
                        "\n\n\n  _fin_point_info_  \n \n  \n"})
    EXPECT_NE(f.find(t), std::string::npos) << t << "\n" << f;
  EXPECT_EQ(f.find("Constantes_utilisateurs_"), std::string::npos);
  EXPECT_EQ(f.find("Variables_utilisateurs_"), std::string::npos);
}

TEST(ProjetCommande, LesAutresCalculsDynamiquesEcriventLeurType)
{
  // menus 4, 6, 13 and 14: Tchamwa, Runge-Kutta, Bonelli, dynamic relaxation
  const std::pair<const char*, const char*> cas[] = {{"4", "dynamique_explicite_tchamwa"},
                                                     {"6", "dynamique_Runge_Kutta"},
                                                     {"13", "dynamique_explicite_bonelli"},
                                                     {"14", "dynamique_relaxation_dynam"}};
  for (const auto& c : cas)
  {
    RepertoireTemporaire rep;
    const PrototypesElements prototypes;
    const char* args[] = {"KVpp", "-n", "neuf"};
    kvtest::CinScript cin(std::string("0\n0\n3\n3\n") + c.first + "\nf\n");
    std::string mode;
    kvtest::CaptureCout([&] { Projet p(mode, 3, args); });
    const std::string f = RepertoireTemporaire::Lire("neuf.info");
    EXPECT_NE(f.find(std::string("TYPE_DE_CALCUL\n \n") + c.second + "\n"), std::string::npos) << c.first << "\n" << f;
    EXPECT_EQ(Nombre_appels_Sortie(), 0) << c.first;
  }
}

TEST(ProjetCommande, GabaritsDesCalculsExplicites)
{
  // menus 5, 2 and 3: central differences, Zhai, Chung-Lee; one active parameter block
  // each, the examples commented
  struct Cas
  {
    const char* menu;
    std::vector<std::string> lignes;
  };
  const Cas cas[] = {
      {"5", {"\n        type_cal_equilibre= 3", "\n  # 1 : algorithme historique"}},
      {"2", {"\n        phi_minus= 0.5   grand_phi= 0.5 gamma= 0.5 beta= 0.083333"}},
      {"3", {"\n        beta= 1.037 ", "\n  #  PARA_TYPE_DE_CALCUL", "\n  #      beta= 1.037 ",
             "\n  #   ARRET_A_EQUILIBRE_STATIQUE_ 1 "}},
  };
  for (const Cas& c : cas)
  {
    RepertoireTemporaire rep;
    const PrototypesElements prototypes;
    const char* args[] = {"KVpp", "-n", "neuf"};
    kvtest::CinScript cin(std::string("0\n0\n3\n3\n") + c.menu + "\nf\n");
    std::string mode;
    kvtest::CaptureCout([&] { Projet p(mode, 3, args); });
    const std::string f = RepertoireTemporaire::Lire("neuf.info");
    for (const std::string& l : c.lignes) EXPECT_NE(f.find(l), std::string::npos) << c.menu << " " << l << "\n" << f;
    std::size_t actifs = 0;
    for (std::size_t q = f.find("\n    PARA_TYPE_DE_CALCUL"); q != std::string::npos;
         q = f.find("\n    PARA_TYPE_DE_CALCUL", q + 1))
      ++actifs;
    EXPECT_EQ(actifs, 1u) << c.menu;
    EXPECT_EQ(Nombre_appels_Sortie(), 0) << c.menu;
  }
}

TEST(ProjetCommande, MenuDesSections)
{
  struct Cas
  {
    std::string reponses;
    std::vector<std::string> messages;  // printed, in this order
  };
  const std::string non_traite = " n'est pas encore traite !!, mais cela devrait ce faire sans tarder ";
  const std::vector<Cas> cas = {
      {"?\nF\n", {"\n le cas ?" + non_traite}},
      {"14\n0\n", {"\n le cas 14" + non_traite}},
      {"15\nf\n",
       {"\n Erreur on attendait un entier entre 0 et 14 !!, ", "\n ou taper f ou 0 pour arreter le programme",
        kHors}},
      {"-2\n", {"\n le cas -2" + non_traite}},  // then the end of the input ends the menu
      // the mesh section: its own menu, then the sections' menu again
      {"1\nf\nn\nf\n", {"\n# ----- definition des maillages ----- ", "(13)type de fin fichier"}},
      {"abc\nf\n", {"(13)type de fin fichier", "(13)type de fin fichier"}},  // the menu again
      // an error exit inside a writer (fin_prog at the law question): the message, the menu
      // again, and the run's own recoverable error exit is left unused
      {"3\no\n1\nE_a\nM\nf\nfin_prog\nf\n",
       {"\n Erreur on attendait un des mots clés proposés !!, ", "\n ou taper f ou 0 pour sortir ",
        "(13)type de fin fichier"}},
  };
  for (const Cas& c : cas)
  {
    RepertoireTemporaire rep;
    ProjetNeuf p;
    const std::string sortie = p.Menu(c.reponses);
    std::size_t pos = 0;
    for (const std::string& m : c.messages)
    {
      const std::size_t q = sortie.find(m, pos);
      ASSERT_NE(q, std::string::npos) << "[" << m << "] after [" << c.reponses << "] in:\n" << sortie;
      pos = q + m.size();
    }
    const std::string f = RepertoireTemporaire::Lire("neuf.info");
    EXPECT_NE(f.find("_fin_point_info_"), std::string::npos) << c.reponses;
    EXPECT_EQ(Nombre_appels_Sortie(), 0);
  }
}

TEST(ProjetCommande, SectionResultatsEtContact)
{
  RepertoireTemporaire rep;
  ProjetNeuf p;
  // results: the short form, then regions with the defaults of both lists; contact: a zone
  // refused for its face reference, then a zone and a list of solid-deformable pairs ended
  // by the end of the input
  p.Menu("13\no\ns\nf\nf\nf\n5\n2\nm1\nN_a\nm2\nE_b\n2\nm1\nN_a\nm2\nF_b\n3\nS\nD\n");
  const std::string f = RepertoireTemporaire::Lire("neuf.info");
  for (const char* t : {"\n      resultats  pas_de_sortie_finale_ \n      COPIE 0   \n#",
                        "\nPOINTS_INTEGRATION  E_tout\n", "\n#    --- les contact -------       ",
                        "\n  nom_mail= m1  N_a  nom_mail= m2  F_b\n", "\n  solide= S   deformable= D  \n",
                        "\n fin_liste_des_couples_de_noms_solide_deformable "})
    EXPECT_NE(f.find(t), std::string::npos) << t << "\n" << f;
  EXPECT_EQ(f.find("E_b"), std::string::npos);
}

// ------------------------------------------------------------------------------ XML schema

namespace {

// True when xmllint accepts the command.
bool Xmllint(const std::string& arguments)
{
  return std::system(("xmllint --noout " + arguments + " > xmllint.txt 2>&1").c_str()) == 0;
}

// The values of a record's one-line text, in order (the words after each label).
std::vector<std::string> Valeurs(const std::string& texte)
{
  std::istringstream flot(texte);
  std::vector<std::string> mots;
  for (std::string m; flot >> m;)
    mots.push_back(m);
  std::vector<std::string> valeurs;
  for (std::size_t i = 2; i + 1 < mots.size(); i += 2)
    valeurs.push_back(mots[i]);
  return valeurs;
}

// The attribute names of a record's schema type, in order.
std::vector<std::string> Attributs(const std::string& type)
{
  std::vector<std::string> noms;
  const std::regex r("xs:attribute  name=\"([^\"]+)\"");
  for (std::sregex_iterator i(type.begin(), type.end(), r), fin; i != fin; ++i)
    noms.push_back((*i)[1]);
  return noms;
}

}  // namespace

TEST(ProjetCommande, SchemaXMLEtFormesXMLDesEnregistrements)
{
  ASSERT_EQ(std::system("command -v xmllint > /dev/null 2>&1"), 0) << "xmllint is needed (scripts/install-deps)";
  RepertoireTemporaire rep;
  const PrototypesElements prototypes;
  std::string mode;
  const char* args[] = {"KVpp", "-x"};
  kvtest::CinScript cin("");
  kvtest::CaptureCout([&] {
    Projet projet(mode, 2, args);
    ASSERT_EQ(mode, "def_schema_XML");
    projet.Def_fichier_SchemaXML(mode);
  });
  const std::string xsd = RepertoireTemporaire::Lire("Korvelpp.xsd");
  EXPECT_EQ(xsd.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<xs:schema ", 0), 0u);
  EXPECT_EQ(xsd.substr(xsd.size() - 14), "\n</xs:schema>\n");
  // well formed, and a schema that xmllint compiles: a document of the command-file
  // section validates against it
  EXPECT_TRUE(Xmllint("Korvelpp.xsd")) << RepertoireTemporaire::Lire("xmllint.txt");
  RepertoireTemporaire::Ecrire("info.xml",
                               "<?xml version=\"1.0\"?>\n<FormatXML_point_info>"
                               "<dimensionDuProbleme>2</dimensionDuProbleme>"
                               "<LesMaillages><Maillage><nom_du_maillage>plaque</nom_du_maillage>"
                               "<Noeud><numero>1</numero><coordonnees>0 0.5 1e-3</coordonnees></Noeud>"
                               "</Maillage></LesMaillages></FormatXML_point_info>\n");
  EXPECT_TRUE(Xmllint("--schema Korvelpp.xsd info.xml")) << RepertoireTemporaire::Lire("xmllint.txt");
  RepertoireTemporaire::Ecrire("info4.xml",
                               "<?xml version=\"1.0\"?>\n<FormatXML_point_info>"
                               "<dimensionDuProbleme>4</dimensionDuProbleme>"
                               "<LesMaillages><Maillage><nom_du_maillage>plaque</nom_du_maillage>"
                               "<Noeud><numero>1</numero><coordonnees>0 0.5 1e-3</coordonnees></Noeud>"
                               "</Maillage></LesMaillages></FormatXML_point_info>\n");
  EXPECT_FALSE(Xmllint("--schema Korvelpp.xsd info4.xml"));

  // the records: their types beside those of Korvelpp.xsd, and one element per record whose
  // attributes hold the values of the record's one-line text
  DeuxEntiers de(3, -4);
  TroisEntiers te;
  te.un = 1, te.deux = -2, te.trois = 3;
  QuatreEntiers qe;
  qe.quatre = 4;
  CinqEntiers ce;
  ce.cinq = -5;
  DeuxDoubles dd(0.5, -1.25e-7);
  Entier_et_Double ed(2, 0.5);
  Deux_String ds("a", "b");
  String_et_entier se("abc", -3);
  Trois_String ts;
  ts.nom1 = "x", ts.nom2 = "y", ts.nom3 = "z";
  Deux_String_un_entier dsi;
  dsi.nom1 = "V__u", dsi.nom2 = "glob", dsi.n = 2;
  Quatre_string_un_entier qsi;
  qsi.nom1 = "m1", qsi.nom2 = "N_a", qsi.nom3 = "m2", qsi.nom4 = "F_b", qsi.n = 1;
  struct Enregistrement
  {
    std::string nom;
    std::string type;   // its schema type
    std::string texte;  // its one-line text
  };
  std::vector<Enregistrement> enr;
  auto ajoute = [&](const std::string& nom, auto schema, auto ecrit) {
    std::ostringstream t, x;
    schema(t);
    ecrit(x);
    enr.push_back({nom, t.str(), x.str()});
  };
#define KV_ENR(R, v)                                                                                   \
  ajoute(#R, [&](std::ostream& s) { v.SchemaXML_##R(s, XML_TYPE_GLOBAUX); },                          \
         [&](std::ostream& s) { v.EcritXML_##R(s); })
  KV_ENR(DeuxEntiers, de);
  KV_ENR(TroisEntiers, te);
  KV_ENR(QuatreEntiers, qe);
  KV_ENR(CinqEntiers, ce);
  KV_ENR(DeuxDoubles, dd);
  KV_ENR(Entier_et_Double, ed);
  KV_ENR(Deux_String, ds);
  KV_ENR(String_et_entier, se);
  KV_ENR(Trois_String, ts);
  KV_ENR(Deux_String_un_entier, dsi);
  KV_ENR(Quatre_string_un_entier, qsi);
#undef KV_ENR
  std::ostringstream schema, instance;
  schema << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">"
         << "\n<xs:include schemaLocation=\"Korvelpp.xsd\"/>";
  instance << "<?xml version=\"1.0\"?>\n<Enregistrements>";
  std::ostringstream sequence;
  for (const Enregistrement& e : enr)
  {
    // a type that Korvelpp.xsd already holds is not declared twice
    if (xsd.find("<xs:complexType name=\"" + e.nom + "\"") == std::string::npos)
      schema << e.type;
    sequence << "\n<xs:element name=\"" << e.nom << "\" type=\"" << e.nom << "\"/>";
    const std::vector<std::string> noms = Attributs(e.type);
    const std::vector<std::string> valeurs = Valeurs(e.texte);
    ASSERT_EQ(noms.size(), valeurs.size()) << e.texte;
    instance << "\n<" << e.nom;
    for (std::size_t i = 0; i < noms.size(); ++i)
      instance << " " << noms[i] << "=\"" << valeurs[i] << "\"";
    instance << "/>";
  }
  schema << "\n<xs:element name=\"Enregistrements\"><xs:complexType><xs:sequence>" << sequence.str()
         << "\n</xs:sequence></xs:complexType></xs:element>\n</xs:schema>\n";
  instance << "\n</Enregistrements>\n";
  RepertoireTemporaire::Ecrire("enregistrements.xsd", schema.str());
  RepertoireTemporaire::Ecrire("enregistrements.xml", instance.str());
  EXPECT_TRUE(Xmllint("--schema enregistrements.xsd enregistrements.xml"))
      << RepertoireTemporaire::Lire("xmllint.txt") << "\n" << schema.str() << "\n" << instance.str();
  // a value of the wrong kind is refused: the types say what the texts hold
  std::string faux = instance.str();
  faux.replace(faux.find("un=\"3\""), 6, "un=\"3.5\"");
  RepertoireTemporaire::Ecrire("faux.xml", faux);
  EXPECT_FALSE(Xmllint("--schema enregistrements.xsd faux.xml"));
}
