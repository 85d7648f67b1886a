// The two run modes that write a file instead of computing: the interactive builder of a
// command file and the XML schema of the command file.

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <list>
#include <iostream>
#include <set>
#include <sstream>
#include <string>

#include "algorithms/Algori.h"
#include "conditions/Charge.h"
#include "blocks/DiversStockage.h"
#include "conditions/LesCondLim.h"
#include "contact/LesContacts.h"
#include "elements/Element.h"
#include "enums/EnumTypeCalcul.h"
#include "enums/Enum_geom.h"
#include "enums/Enum_interpol.h"
#include "frame/MotCle.h"
#include "control/ParaAlgoControle.h"
#include "enums/Enum_IO_XML.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Util_chaines.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "geometry/Coordonnee.h"
#include "geometry/Coordonnee1.h"
#include "geometry/Coordonnee1B.h"
#include "geometry/Coordonnee1H.h"
#include "geometry/Coordonnee2.h"
#include "geometry/Coordonnee2B.h"
#include "geometry/Coordonnee2H.h"
#include "geometry/Coordonnee3.h"
#include "geometry/Coordonnee3B.h"
#include "geometry/Coordonnee3H.h"
#include "geometry/CoordonneeB.h"
#include "geometry/CoordonneeH.h"
#include "laws/framework/LesLoisDeComp.h"
#include "laws/framework/LoiAbstraiteGeneral.h"
#include "mesh/LesMaillages.h"
#include "nodes/LesReferences.h"
#include "output/Resultats.h"
#include "project/Projet.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "user_variables/VariablesExporter.h"

namespace
{
// Answer to a head question: the console line, or defaut after an empty line or at the end
// of the console input (the note is then printed).
std::string ReponseTete(const std::string& defaut, const char* note)
{
  // An empty result stands for no answer, and only then are the note printed and the default
  // returned. A user who types the default value gets the same string without the note.
  const std::string rep = lect_return_defaut(false, "");
  if (!rep.empty())
    return rep;
  std::cout << note;
  return defaut;
}

// True when the whole text (blanks around allowed) is an integer, given in n.
bool EntierComplet(const std::string& texte, int& n)
{
  // The text must hold one number and nothing else but blanks: 7 followed by a blank gives 7,
  // while 7a, 3.5 and an empty text are refused. On a refusal n keeps the value it had. Leading
  // blanks are skipped by strtol itself.
  const char* debut = texte.c_str();
  char* fin = nullptr;
  // strtol sets errno on overflow but does not reset it on success, so a value left by an earlier
  // call would make a good number look wrong.
  errno = 0;
  const long v = std::strtol(debut, &fin, 10);
  // An end pointer still at the start means that no digit was read. The limits of one million on
  // either side, both accepted, keep the later conversion to int from losing anything.
  if (fin == debut || errno != 0 || v < -1000000 || v > 1000000)
    return false;
  while (*fin == ' ' || *fin == '\t' || *fin == '\r')
    ++fin;
  if (*fin != '\0')
    return false;
  n = static_cast<int>(v);
  return true;
}

std::ofstream& FichierCommande(UtilLecture* entreePrinc)
{
  // The command file has to be open already, because the pointer given by the reader is
  // dereferenced without a test.
  return *entreePrinc->Commande_pointInfo();
}
}  // namespace

// ===================================================================== command-file builder

void Projet::InitConstructionFichierCommande(std::string& mode)
{
  // Builds the objects that Def_fichier_commande then asks for their sections. The head questions
  // come first because their answers are needed by what follows: the dimension for paraGlob and
  // the tensor constants, and the type of calculation for the algorithm. The objects are kept in
  // raw pointers of the project.
  mode = "def_fichier_commande";
  // the dialogues of the head recover their own wrong answers: such an error exit is not
  // an error of the run
  const EtatSortie etat;
  varExpor = new VariablesExporter();
  varExpor->Info_commande_VariablesExporters(entreePrinc);
  // Both questions are asked before paraGlob exists, so their answers are kept in local variables
  // and handed over once it is created. The order of the two calls is also the order of the two
  // blocks in the command file.
  const int dim = Info_commande_dimension(entreePrinc);
  const int niveau = Info_commande_niveauCommentaire(entreePrinc);
  paraGlob = new ParaGlob(dim);
  if (niveau != ParaGlob::NiveauImpression())
    paraGlob->Change_niveau_impression(niveau);
  ConstantesTenseur(dim);
  paraGlob->Info_commande_TypeCalcul(*entreePrinc);
  try
  {
    // The type and sub-types are read back from paraGlob, which received them in the dialogue just
    // above, so the algorithm cannot be created before that call.
    algori = Algori::New_Agori(paraGlob->TypeCalcul_maitre(), paraGlob->Avec_typeDeCalcul(),
                               paraGlob->LesSousTypesDeCalcul(), paraGlob->Avec_soustypeDeCalcul(), *entreePrinc);
  }
  catch (UtilLecture::ErrNouvelleDonnee&)
  {
    // a kind of calculation this build lacks: the file cannot be completed
    std::cout << "\n erreur de lecture,  " << std::endl;
    // Without an algorithm the menu could not serve its entry 12, which uses algori directly, so
    // the run leaves through an error exit here.
    Sortie(1);
  }
  // The dialogues of the head are over, so the exit state recorded at the start of the method is
  // put back before the remaining objects are built.
  etat.Restaure();
  lesRef = new LesReferences();
  lesCourbes1D = new LesCourbes1D();
  // The nD functions are given the 1D curves, and the meshes below are given paraGlob and the
  // references, so those objects must be created earlier in the sequence.
  lesFonctionsnD = new LesFonctions_nD(lesCourbes1D);
  lesMaillages = new LesMaillages(entreePrinc, paraGlob, lesRef);
  lesLoisDeComp = new LesLoisDeComp();
  diversStockage = new DiversStockage();
  charge = new Charge();
  lesCondLim = new LesCondLim();
  resultats = new Resultats(entreePrinc);
  lesContacts = new LesContacts();
}

int Projet::Info_commande_dimension(UtilLecture* entreePrinc)
{
  std::cout << "\n ==> Dimension espace geometrique (defaut 3) : 1 2 ou 3 ?  ";
  // Zero is no possible dimension and so marks that no valid answer has come yet. The loop also
  // ends when the console input is exhausted, since ReponseTete then returns 3.
  int dim = 0;
  while (dim == 0)
  {
    const std::string rep = ReponseTete("3", "--> valeur: 3 ");
    if (rep == "1")
      dim = 1;
    else if (rep == "2")
      dim = 2;
    else if (rep == "3" || rep == "f")
      dim = 3;
    else if (rep == "fin_prog")
      Sortie(1);
    else
      std::cout << "\n Erreur on attendait 1 2 ou 3 !!, redonnez une bonne valeur"
                << "\n ou taper fin_prog pour arreter le programme";
  }
  // The block is written once, after the loop, so refused answers leave no trace in the command
  // file.
  FichierCommande(entreePrinc) << "\n#----------------------------------------------------"
                               << "\n# definition de la dimension de l'espace de travail |"
                               << "\n#----------------------------------------------------"
                               << "\n dimension   " << dim << std::endl;
  return dim;
}

int Projet::Info_commande_niveauCommentaire(UtilLecture* entreePrinc)
{
  std::cout << "\n ==> Niveau de commentaire souhaitez (defaut 3) : 0 a 10 ?  ";
  // Zero is a valid level here, so the mark for no answer has to be negative.
  int niveau = -1;
  while (niveau < 0)
  {
    const std::string rep = ReponseTete("3", "-->  valeur par defaut : 3 ");
    // EntierComplet is evaluated before the limits are compared, so n is judged only after it has
    // been filled. For example 10 is accepted, 11 is read but is out of range, and 3.5 is refused
    // because text remains after the 3.
    int n = -1;
    if (rep == "fin_prog")
      Sortie(1);
    else if (rep == "f")
      niveau = 3;
    else if (EntierComplet(rep, n) && n >= 0 && n <= 10)
      niveau = n;
    else
      std::cout << "\n Erreur on attendait un entier entre 0 et 10 !!, "
                << "\n redonnez une bonne valeur"
                << "\n ou taper fin_prog pour arreter le programme";
  }
  FichierCommande(entreePrinc) << "\n#---------------------------------------------------------------"
                               << "\n# definition facultative du niveau d'impression (entre 0 et 10)|"
                               << "\n#---------------------------------------------------------------"
                               << "\n niveau_commentaire   " << niveau << std::endl;
  return niveau;
}

// A menu loop in which each number calls the section writer of one project object. The user
// chooses the order and may call a writer more than once or not at all. The objects must have been
// built by InitConstructionFichierCommande, as the writers use them without a null test.
void Projet::Def_fichier_commande(std::string& /*mode*/)
{
  tempsMiseEnDonnees.Mise_en_route_du_comptage();
  UtilLecture& entree = *entreePrinc;
  // The section writers of the menu, by menu number (14 is the information entry).
  const std::function<void()> ecrivains[14] = {
      /* 1 */ [&] { lesMaillages->Info_commande_lesMaillages(); },
      /* 2 */
      [&] {
        // Entry 2 covers two objects, with the curves asked for before the functions that were
        // built on them.
        lesCourbes1D->Info_commande_lesCourbes1D(entree);
        lesFonctionsnD->Info_commande_lesFonctions_nD(entree);
      },
      /* 3 */ [&] { lesLoisDeComp->Info_commande_lesLoisDeComp(entree, *lesRef); },
      /* 4 */ [&] { diversStockage->Info_commande_DiversStockage1(entree); },
      /* 5 */ [&] { lesContacts->Info_commande_LesContacts(entree); },
      /* 6 */ [&] { charge->Info_commande_LesCharges1(entree); },
      /* 7 */ [&] { lesCondLim->Info_commande_LesCondLim1(entree); },
      /* 8 */ [&] { lesCondLim->Info_commande_LesCondLim2(entree); },
      /* 9 */ [&] { diversStockage->Info_commande_DiversStockage2(entree); },
      /* 10 */ [&] { lesCondLim->Info_commande_LesCondLim3(entree); },
      /* 11 */ [&] { charge->Info_commande_LesCharges2(entree); },
      /* 12 */ [&] { algori->Info_commande_ParaAlgoControle(entree); },
      /* 13 */ [&] { resultats->Info_commande_Resultats(); },
      /* 14 */ nullptr};

  // The blank is no end answer, so the loop is entered at least once.
  std::string rep = " ";
  while (Minuscules(rep) != "f" && Minuscules(rep) != "0")
  {
    // an error exit recovered during the pass, here or inside a writer's own dialogue, leaves
    // the run's own recoverable error exit unused
    const EtatSortie etat;
    try
    {
      // A failed read in the previous pass would otherwise keep the stream unusable and stop the
      // user from answering.
      std::cin.clear();
      std::cout << "\n [c] -> para tres classique [-] para assez courants "
                << "\n (0 ou f)  (fin)               "
                << "\n (1)maillage(s)..........[c]    (2)courbes 1D et fonction nD .......[-]"
                << "\n (3)loi de comportement..[c]    (4)divers stockages 1...............[c] "
                << "\n (5)zones contact               (6)efforts..........................[c]"
                << "\n (7)cond limites cine  ..[c]    (8)cond limites lineaires  "
                << "\n (9)divers stockages 2          (10)initialisation .................[-]"
                << "\n (11)type de chargement         (12)parametres de controle..........[c]"
                << "\n (13)type de fin fichier.[c]    (14 ou ? ) informations  "
                << "\n  ";
      rep = lect_return_defaut(false, "f");
      if (Minuscules(rep) == "f" || Minuscules(rep) == "0")
        break;
      // The question mark is turned into 14 before any conversion, so both forms of the
      // information request follow the same path.
      const int n = (rep == "?") ? 14 : ChangeEntier(rep);
      if (n < 0 || n > 14)
        std::cout << "\n Erreur on attendait un entier entre 0 et 14 !!, "
                  << "\n redonnez une bonne valeur"
                  << "\n ou taper f ou 0 pour arreter le programme";
      // The menu counts from 1 and the table from 0: answer 3 calls ecrivains[2], the laws of
      // behaviour. Entry 14 must be caught by this test because its function is empty, and calling
      // an empty std::function throws. A number out of range gets this message after the one
      // above.
      if (n == 14 || n < 0 || n > 14)
        std::cout << "\n le cas " << rep << " n'est pas encore traite !!, mais cela devrait ce faire sans tarder ";
      else if (n > 0)
        ecrivains[n - 1]();
    }
    catch (...)
    {
      // This comes first in the handler: if it throws, the message is not printed and the menu
      // does not start again. Otherwise the error is treated as a wrong answer and the loop goes
      // on.
      RelanceSiSortie(false);
      std::cout << "\n Erreur on attendait un des mots clés proposés !!, "
                << "\n redonnez une bonne valeur"
                << "\n ou taper f ou 0 pour sortir ";
    }
    // Reached after a normal pass and after a recovered error alike, so the next pass starts from
    // the same exit state.
    etat.Restaure();
  }
  // The end marker is the last text put in the command file, so it is written after the loop and
  // before the file is closed.
  FichierCommande(entreePrinc) << "\n\n\n  _fin_point_info_  \n \n  " << std::endl;
  entreePrinc->fermeture_pointInfo();
  tempsMiseEnDonnees.Arret_du_comptage();
}

// ================================================================================ XML schema

namespace
{
// Texts of the sections 2 to 6: comment frame, comment title, element head, star line and
// title line of the annotation.
struct TexteSection
{
  // Def_fichier_SchemaXML writes this frame twice, before and after the comment title, and does
  // the same with the star line around the annotation title. Each text brings its own line start.
  const char* cadre;
  const char* titre_commentaire;
  // Only the opening tag is held here. The matching end tag is written by Def_fichier_SchemaXML
  // after the contributions of the section.
  const char* element;
  const char* etoiles;
  const char* titre;
};

const TexteSection& Textes(Enum_IO_XML s)
{
  // The table is static so that the reference returned stays valid after the call. Its rows must
  // follow the numbering of Enum_IO_XML.
  static const TexteSection t[5] = {
      {"\n <!--  ********************************************************   -->",
       "\n <!--  ********   definition fichier de commande .info ********   -->",
       "\n<xs:element name=\"FormatXML_point_info\"  >",
       "\n        ******************************************************** ",
       "\n        ********   definition fichier de commande .info ******** "},
      {"\n <!--  ******************************************************   -->",
       "\n <!--  ********   definition fichier restart .BI     ********   -->",
       "\n<xs:element name=\"FormatXML_point_BI\" >",
       "\n        ******************************************************** ",
       "\n        ********   definition fichier restart .BI       ******** "},
      {"\n <!--  **************************************************************  -->",
       "\n <!--  ********   interface pour un element fini particulier ********  -->",
       "\n<xs:element name=\"FormatXML_element_fini\" >",
       "\n        ************************************************************** ",
       "\n        ********   interface pour un element fini particulier ******** "},
      {"\n <!--  **************************************************************  -->",
       "\n <!--  ********   interface pour les actions interactives    ********  -->",
       "\n<xs:element name=\"FormatXML_action_interactive\" >",
       "\n        ************************************************************** ",
       "\n        ********   interface pour les actions interactives    ******** "},
      {"\n <!--  **************************************************************  -->",
       "\n <!--  ******** interface : structures de donnees internes   ********  -->",
       "\n<xs:element name=\"FormatXML_structure_donnee\" >",
       "\n        ************************************************************** ",
       "\n        ******** interface : structures de donnees internes   ******** "}};
  // Section 2 is row 0 and section 6 is row 4. The global types section has no row, so it must not
  // be passed here.
  return t[s - 2];
}

// The contributions of a section, put in order so that the file stays a usable schema:
// a complaint line of a writer that has nothing for the section becomes a comment, and a
// named type defined inside a section element goes to the top level after it (a name
// already defined is not defined twice). declarations receives what goes to the top level.
std::string Range(const std::string& texte, bool dans_element, std::set<std::string>& noms_definis,
                  std::string& declarations)
{
  // The search is for this exact text, including the line end in front and the blank behind. A
  // writer that words its complaint differently would leave plain text in the schema.
  static const std::string plainte = "\n SchemaXML: cas non pris en compte ";
  std::string t = texte;
  for (std::size_t p = t.find(plainte); p != std::string::npos; p = t.find(plainte, p))
  {
    const std::string commentaire = "\n <!-- SchemaXML: cas non pris en compte -->";
    t.replace(p, plainte.size(), commentaire);
    p += commentaire.size();
  }
  // Invariant of the loop: what lies before pos has been copied to reste, moved to declarations or
  // dropped as a repeated definition, and what lies after it has not been handled yet.
  std::string reste;
  std::size_t pos = 0;
  for (;;)
  {
    std::size_t debut = std::string::npos;
    std::string balise;
    // Only definitions with a name are looked for. An anonymous type, such as the one opened in
    // each section element, belongs where it stands and is not matched. The two spellings of
    // simpleType differ by one blank.
    for (const char* b : {"<xs:complexType name=\"", "<xs:simpleType name=\"", "<xs:simpleType  name=\""})
    {
      const std::size_t d = t.find(b, pos);
      // npos is the largest size_t, so a pattern that is not found never wins, and the earliest
      // definition of the three patterns is kept.
      if (d < debut)
      {
        debut = d;
        // Character 4 is the one after the colon, c for complexType and s for simpleType. The tag
        // name is needed without its attributes to find the nested and closing tags.
        balise = (b[4] == 'c') ? "xs:complexType" : "xs:simpleType";
      }
    }
    if (debut == std::string::npos)
      break;
    // end of the definition: its closing tag at the same depth
    int profondeur = 0;
    std::size_t fin = std::string::npos;
    // The first tag met is the definition itself, which takes the depth to 1. With an inner type
    // of the same kind the depth goes 1, 2, 1, 0, and the definition ends at the closing tag that
    // brings it back to 0.
    for (std::size_t q = debut; q < t.size();)
    {
      const std::size_t ouvre = t.find("<" + balise, q);
      const std::size_t ferme = t.find("</" + balise + ">", q);
      if (ferme == std::string::npos)
        break;
      if (ouvre != std::string::npos && ouvre < ferme)
      {
        ++profondeur;
        // One character further is enough to keep the same opening tag from being found again.
        q = ouvre + 1;
      }
      else
      {
        --profondeur;
        // The 3 counts the characters of the closing tag around its name, so q lands just behind
        // the tag.
        q = ferme + balise.size() + 3;
        if (profondeur == 0)
        {
          fin = q;
          break;
        }
      }
    }
    if (fin == std::string::npos)
      break;  // not closed: left as it is
    // The pattern found ends with the quote that opens the name, so the first quote from debut is
    // that one and the name runs up to the next.
    const std::size_t nom_debut = t.find('"', debut) + 1;
    const std::string nom = t.substr(nom_debut, t.find('"', nom_debut) - nom_debut);
    // the line end in front of the definition goes with it
    const std::size_t debut_ligne = (debut > pos && t[debut - 1] == '\n') ? debut - 1 : debut;
    reste += t.substr(pos, debut_ligne - pos);
    // insert reports false for a name already present. Such a definition is written nowhere, so
    // the first one met is the one that stays in the schema.
    const bool nouveau = noms_definis.insert(nom).second;
    if (nouveau)
    {
      if (dans_element)
        declarations += t.substr(debut_ligne, fin - debut_ligne);
      else
        reste += t.substr(debut_ligne, fin - debut_ligne);
    }
    // The position moves on for a dropped definition too, otherwise the loop would find it again
    // without end.
    pos = fin;
  }
  // Copies what follows the last definition, or the whole text when there was none. A definition
  // without its closing tag is part of this remainder.
  reste += t.substr(pos);
  return reste;
}

// A text as an attribute value.
std::string EnAttribut(const std::string& t)
{
  // Each input character is looked at once, so the ampersand of a replacement is not replaced in
  // its turn: a<b becomes a&lt;b. The apostrophe needs no replacement because the values are
  // written between double quotes.
  std::string r;
  for (char c : t)
    switch (c)
    {
      case '&': r += "&amp;"; break;
      case '<': r += "&lt;"; break;
      case '>': r += "&gt;"; break;
      case '"': r += "&quot;"; break;
      default: r += c;
    }
  return r;
}

// One list of keywords as a simple type mots_<famille>, each keyword once, in order.
void Enumeration(std::ostream& sort, const std::string& famille, const std::string& explication,
                 const std::list<std::string>& mots)
{
  // The family and the explanation go out as they are, without EnAttribut, so callers must give
  // text that needs no escaping. Only the keywords are escaped.
  sort << "\n<xs:simpleType name=\"mots_" << famille << "\" >"
       << "\n    <xs:annotation>"
       << "\n      <xs:documentation> " << explication << " </xs:documentation>"
       << "\n    </xs:annotation>"
       << "\n    <xs:restriction base=\"xs:string\" >";
  // The set only remembers what was written, while the list gives the order: a, b, a comes out as
  // a, b. An empty list still gives the type, with no value in it.
  std::set<std::string> vus;
  for (const std::string& m : mots)
    if (vus.insert(m).second)
      sort << "\n      <xs:enumeration value=\"" << EnAttribut(m) << "\" />";
  sort << "\n    </xs:restriction>"
       << "\n</xs:simpleType>";
}
}  // namespace

void Projet::SchemaXML_mots_cles(std::ostream& sort) const
{
  sort << "\n <!--  ********   mots cles acceptes par cette version ********   -->";
  std::set<std::string> types_de_calcul;
  // The names are taken for the numbers 1 to nbmax_EnumTypeCalcul, both included, so the
  // enumerators must be numbered without gaps over that range.
  for (int i = 1; i <= nbmax_EnumTypeCalcul; ++i)
    types_de_calcul.insert(Nom_TypeCalcul(static_cast<EnumTypeCalcul>(i)));
  std::list<std::string> sections;
  // The names of calculation types are taken out of the section keywords, because they have a list
  // of their own. That list holds only the available types, so a known type that is not available
  // appears in neither.
  for (const std::string& m : MotCle::Mots_du_programme())
    if (types_de_calcul.count(m) == 0)
      sections.push_back(m);
  Enumeration(sort, "sections", "mots cles de section du fichier de commande", sections);
  std::list<std::string> calculs;
  for (EnumTypeCalcul t : Algori::Types_disponibles())
    calculs.push_back(Nom_TypeCalcul(t));
  Enumeration(sort, "calculs", "types de calcul disponibles", calculs);
  std::list<std::string> elements;
  // A label is the geometry and the interpolation separated by a blank, followed by the variant
  // only when there is one, so no label ends with a stray blank.
  for (const Element::NouvelleTypeElement& e : Element::listTypeElement())
    elements.push_back(Nom_geom(e.id_geom) + " " + Nom_interpol(e.id_interpol) +
                       (e.infos_annexes.empty() ? "" : " " + e.infos_annexes));
  Enumeration(sort, "elements", "types d'element (geometrie, interpolation, variante)", elements);
  const std::vector<std::string> lois = LesLoisDeComp::Lois_disponibles();
  Enumeration(sort, "lois", "lois de comportement disponibles", std::list<std::string>(lois.begin(), lois.end()));
  const std::vector<std::string> para = ParaAlgoControle::Mots_cles_parametres();
  Enumeration(sort, "controle", "parametres des sections controle et para_...",
              std::list<std::string>(para.begin(), para.end()));
  // algori is null when no algorithm could be created. The type is then still defined, with an
  // empty list.
  Enumeration(sort, "cvisu", "blocs du fichier .CVisu",
              algori != nullptr ? algori->Mots_cles_CVisu() : std::list<std::string>());
}

void Projet::InitConstructionSchemaXml(std::string& mode)
{
  mode = "def_schema_XML";
  // The header is written before paraGlob exists, which works because it uses only the reader and
  // static functions of ParaGlob.
  SchemaXML_entete(entreePrinc);
  // No dimension is asked for here: the schema is built with dimension 3, and the tensor constants
  // below must be given the same value.
  paraGlob = new ParaGlob(3);
  if (ParaGlob::NiveauImpression() != 5)
    paraGlob->Change_niveau_impression(5);
  ConstantesTenseur(3);
  paraGlob->Info_commande_TypeCalcul(*entreePrinc);
  // The schema needs the contributions of all algorithms, so a whole table is created instead of
  // the single one of the command-file mode. It depends on the choices that paraGlob has just
  // received.
  tabAlgo = Algori::New_tous_les_Algo(paraGlob->Avec_typeDeCalcul(), paraGlob->LesSousTypesDeCalcul(),
                                      paraGlob->Avec_soustypeDeCalcul(), *entreePrinc);
  // algori is the first object of the table, not a copy, so it must be freed only once. The table
  // counts from 1.
  algori = tabAlgo.Taille() > 0 ? tabAlgo(1) : nullptr;
  lesRef = new LesReferences();
  lesCourbes1D = new LesCourbes1D();
  lesFonctionsnD = new LesFonctions_nD(lesCourbes1D);
  lesMaillages = new LesMaillages(entreePrinc, paraGlob, lesRef);
  lesLoisDeComp = new LesLoisDeComp();
  diversStockage = new DiversStockage();
  charge = new Charge();
  lesCondLim = new LesCondLim();
  resultats = new Resultats(entreePrinc);
  lesContacts = new LesContacts();
  std::cout << "\n !!sortie schema XML: en cours de d'eveloppement";
}

void Projet::SchemaXML_entete(UtilLecture* entreePrinc)
{
  if (ParaGlob::NiveauImpression() > 0)
  {
    std::cout << "\n entete et dimension ";
    if (ParaGlob::NiveauImpression() > 7)
      std::cout << " Projet::SchemaXML_entete(...)  ";
  }
  std::ofstream& sort = *entreePrinc->ShemaXML();
  // The XML declaration must be the very first text of the document, which is why it has no line
  // end in front and why nothing may be written to the file earlier. The schema element opened
  // here stays open until SchemaXML_fin.
  sort << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
       << "\n<xs:schema "
       << "xmlns:xs=\"http://www.w3.org/2001/XMLSchema\""
       << "\n version=\"" << ParaGlob::NbVersion() << "\" "
       << "\n xml:lang=\"fr\" >"
       << "\n<xs:annotation>"
       << "\n    <xs:documentation> "
       << "\n        schema XML genere automatiquement par Korvel++, permettant de dialoguer avec Korvel++"
       << "\n        ceci en utilisant une syntaxe XML pour l'ensemble des entrees sorties "
       << "\n    </xs:documentation> "
       << "\n</xs:annotation>";
}

// Writes the sections 1 to 6 between the header, already in the file, and the closing tag. In each
// one the opening text and the dimension go straight to the file, while most contributions pass
// through a buffer that Range sorts first. InitConstructionSchemaXml must have run before, since
// the project objects are used here.
void Projet::Def_fichier_SchemaXML(std::string& /*mode*/)
{
  tempsMiseEnDonnees.Mise_en_route_du_comptage();
  std::ofstream& schema = *entreePrinc->ShemaXML();
  // Declared outside the loop so that a type name defined in one section is known in the following
  // ones and is not defined again.
  std::set<std::string> noms_definis;
  for (int i = 1; i <= 6; ++i)
  {
    const Enum_IO_XML s = static_cast<Enum_IO_XML>(i);
    if (s == XML_TYPE_GLOBAUX)
    {
      schema << "\n <!--  ************************************************   -->"
             << "\n <!--  ********   definition des types globaux ********   -->"
             << "\n <!--  ************************************************   -->";
      // The keyword types are written at the top level, with no element opened around them.
      SchemaXML_mots_cles(schema);
    }
    else
    {
      const TexteSection& t = Textes(s);
      // The element, its complex type and the sequence are left open here and closed after the
      // contributions.
      schema << t.cadre << t.titre_commentaire << t.cadre << t.element << "\n  <xs:complexType >"
             << "\n    <xs:annotation>"
             << "\n      <xs:documentation> " << t.etoiles << t.titre << t.etoiles
             << "\n      </xs:documentation>"
             << "\n    </xs:annotation>"
             << "\n    <xs:sequence>";
    }
    // the contributions go through a buffer, put in order before they reach the file
    SchemaXML_dim(entreePrinc, s);
    {
      std::stringbuf tampon;
      std::ofstream flux;
      // The writers ask for a file stream, so the stream is given a string buffer in place of its
      // file. The call is qualified because ofstream has its own rdbuf without argument, which
      // hides this one. The buffer is declared before the stream and therefore outlives it.
      flux.std::ios::rdbuf(&tampon);
      // InitConstructionSchemaXml does not create this object, hence the test. It is given the
      // reader and not flux, so its text does not go through Range.
      if (varExpor != nullptr)
        varExpor->SchemaXML_VariablesExporters(entreePrinc, s);
      for (int a = 1; a <= tabAlgo.Taille(); ++a)
        tabAlgo(a)->SchemaXML_Algori(flux, s);
      SchemaXML_Type_de_base(flux, s);
      lesMaillages->SchemaXML_LesMaillages(flux, s);
      lesCourbes1D->SchemaXML_lesCourbes1D(flux, s);
      lesFonctionsnD->SchemaXML_lesFonctions_nD(flux, s);
      flux.flush();
      std::string declarations;
      // In the global section the definitions are already at the top level and stay in place. In
      // the others they are collected in declarations, which is filled by this call and so can be
      // written only after it.
      schema << Range(tampon.str(), s != XML_TYPE_GLOBAUX, noms_definis, declarations);
      if (s != XML_TYPE_GLOBAUX)
        schema << "\n    </xs:sequence>"
               << "\n  </xs:complexType>"
               << "\n</xs:element>";
      // A named type may stand only at the top level of a schema, so the declarations follow the
      // closing tag of the element. For the global section the string is empty.
      schema << declarations;
    }
  }
  SchemaXML_fin(entreePrinc);
  tempsMiseEnDonnees.Arret_du_comptage();
}

void Projet::SchemaXML_fin(UtilLecture* entreePrinc)
{
  *entreePrinc->ShemaXML() << "\n</xs:schema>" << std::endl;
  // The end tag of the schema is written just before, and nothing can be added to the file once it
  // is closed.
  entreePrinc->fermetureSchemaXML();
}

void Projet::SchemaXML_dim(UtilLecture* entreePrinc, Enum_IO_XML enu)
{
  std::ofstream& sort = *entreePrinc->ShemaXML();
  // The type is defined once, in the global section, and each other section only refers to it by
  // name through an element. A change of the name must be made in both branches.
  if (enu == XML_TYPE_GLOBAUX)
    sort << "\n<xs:simpleType  name=\"dimensionProbleme\" >"
         << "\n    <xs:annotation>"
         << "\n      <xs:documentation> "
         << "\n          definition de la dimension du probleme  1 2 ou 3"
         << "\n      </xs:documentation>"
         << "\n    </xs:annotation>"
         << "\n    <xs:restriction base=\"xs:positiveInteger\" >"
         << "\n      <xs:enumeration value=\"1\" />"
         << "\n      <xs:enumeration value=\"2\" />"
         << "\n      <xs:enumeration value=\"3\" />"
         << "\n    </xs:restriction>"
         << "\n</xs:simpleType>";
  else
    sort << "\n      <xs:element name=\"dimensionDuProbleme\" type=\"dimensionProbleme\" />";
}

void Projet::SchemaXML_Type_de_base(std::ostream& sort, Enum_IO_XML enu)
{
  // The list type is defined in the global section only, where it can be shared by the other
  // sections.
  if (enu == XML_TYPE_GLOBAUX)
    sort << "\n <!--  ************************ liste de reels  ***********************  -->"
         << "\n    <xs:simpleType name=\"liste_de_reels\">"
         << "\n       <xs:list itemType=\"xs:double\"/>"
         << "\n    </xs:simpleType>  ";
  // The twelve classes are called for every section and receive its number, so the choice of what
  // to write is left to them. Their text goes to the buffer of the caller and is put in order by
  // Range.
  Coordonnee::SchemaXML_Coordonnee(sort, enu);
  CoordonneeH::SchemaXML_Coordonnee(sort, enu);
  CoordonneeB::SchemaXML_Coordonnee(sort, enu);
  Coordonnee1::SchemaXML_Coordonnee(sort, enu);
  Coordonnee1H::SchemaXML_Coordonnee(sort, enu);
  Coordonnee1B::SchemaXML_Coordonnee(sort, enu);
  Coordonnee2::SchemaXML_Coordonnee(sort, enu);
  Coordonnee2H::SchemaXML_Coordonnee(sort, enu);
  Coordonnee2B::SchemaXML_Coordonnee(sort, enu);
  Coordonnee3::SchemaXML_Coordonnee(sort, enu);
  Coordonnee3H::SchemaXML_Coordonnee(sort, enu);
  Coordonnee3B::SchemaXML_Coordonnee(sort, enu);
}
