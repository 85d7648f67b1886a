// Console dialogue of the reference builder: kinds, names, integration-point information,
// conditions, then the computation and recording.

#include <cctype>
#include <cmath>
#include <iostream>
#include <limits>
#include <list>
#include <string>

#include "containers/List_io.h"
#include "elements/Element.h"
#include "enums/Ddl_enum_etendu.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/Util_chaines.h"
#include "geometry/Coordonnee.h"
#include "nodes/LesReferences.h"
#include "mesh/Maillage.h"

namespace {

bool Fin(const std::string& rep) { return rep == "f" || rep == "fi" || rep == "fin"; }

// Number of characters of a UTF-8 text.
int Largeur(const std::string& s)
{
  int n = 0;
  // Bytes of the form 10xxxxxx continue a character that is already counted, so they are skipped.
  // The word dejà in the tables takes 5 bytes and counts as 4; with s.size() its answer hint would
  // start one column too early.
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

// One option: on a new line a blank and the label, blanks up to the column col, then the
// answer hint.
void Option(const std::string& label, const std::string& rep, int col)
{
  std::string ligne = " " + label;
  const int n = Largeur(ligne);
  // The leading blank counts in col: a label of 20 characters with col 46 gets 46 - 21 = 25
  // blanks. When the label reaches col nothing is added and the hint follows directly; the test
  // also keeps a negative col - n away from the unsigned cast.
  if (n < col) ligne.append(static_cast<std::string::size_type>(col - n), ' ');
  std::cout << "\n" << ligne << rep;
}

void Option(const char* fr, const char* en, const std::string& mot, int col)
{
  Option(ParaGlob::Francais() ? fr : en, "(rep " + mot + ") ", col);
}

// Row of a menu: mot is the exact word to type, fr and en are the labels shown beside it. The
// condition tables serve both to print the menu and to check the answer.
struct LabelOption
{
  const char* mot;
  const char* fr;
  const char* en;
};

// Used for display only: the kinds loop tests these words by hand. A new row therefore needs a
// branch there as well, and a new kind also needs a prefix in Prefixe and a case in EnregRef.
const LabelOption kTypes[] = {
    {"no", "ref de noeuds", "reference of nodes"},
    {"el", "ref d'elements", "reference of elements"},
    {"fa", "ref de faces", "reference of facets"},
    {"ar", "ref d'arretes", "reference of edges"},
    {"pt", "ref de pt d'integration d'element", "reference of integration points"},
    {"tfr", "toutes les ref de frontiere", "all the references of the boundary"},
    {"ef", "effacer la liste actuelle", "deletion of the registered references"},
    {"f", "fin def des types de ref voulu", "end of the def of the type of ref"},
};

// Printed by Options and searched by ContientOption, so a new row is at once shown and accepted in
// 3D. The word then goes unchanged to CalculListRef_3D and has to match what that method expects.
const LabelOption kMethodes3D[] = {
    {"pres_plan", "pres d'un plan", "near a plane"},
    {"cote_plan", "d'un cote du plan", "on one side of a plane"},
    {"entre_plans", "entre deux plans //", "between two planes  //"},
    {"entre_plans_dist", "entre  plan // +- distance", "between plane // +- distance"},
    {"pres_cylindre", "pres d'un cylindre", "near a cylinder"},
    {"in_cylindre", "a l'interieur d'un cylindre", "inside a cylinder"},
    {"ex_cylindre", "a l'exterieur cylindre", "outside a cylinder"},
    {"entre_cylindres", "entre deux cylindres //", "between two  cylinders  //"},
    {"pres_sphere", "pres d'une sphere", "near a sphere"},
    {"in_sphere", "dans une sphere", "into a sphere"},
    {"ex_sphere", "a l'exterieur d'une sphere", "outside a sphere"},
    {"entre_spheres", "entre deux spheres concentriques", "between two concentric spheres"},
    {"pres_point", "pres d'un point", "near a point"},
    {"pres_droite", "pres d'une droite", "near a line"},
    {"pres_cercle", "pres d'un cercle", "near a cercle"},
    {"in_ref", "addition d'une ref deja existante", "addition of an already existing reference"},
    {"out_ref", "hors une ref dejà existante", "outside to an already existing reference"},
    {"ord_droite", "ordonner N et ptint / project sur une droite", "sort N and Gauss points / projection on a line"},
};

// These rows are not all that is accepted in 2D: the conditions loop also takes pres_rec, in_rec,
// ex_rec and entre_rec, which the menu does not show.
const LabelOption kMethodes2D[] = {
    {"pres_point", "pres d'un point", "near a point"},
    {"pres_droite", "pres d'une droite", "near a line"},
    {"cote_droite", "d'un cote d'une droite", "on one side of a line"},
    {"entre_droites", "entre deux droites //", "between two lines //"},
    {"entre_droites_dist", "entre droite //  +- distance", "between  line //  +- distance"},
    {"pres_cercle", "pres d'un cercle", "near a cercle"},
    {"in_cercle", "a l'interieur d'un cercle", "inside a  cercle"},
    {"ex_cercle", "a l'exterieur d'un cercle", "outside a cercle"},
    {"entre_cercles", "entre deux cercles concentriques", "between two concentric cercles"},
    {"in_ref", "addition d'une ref deja existante", "addition of an already existing reference"},
    {"out_ref", "hors une ref dejà existante", "outside to an already existing reference"},
    {"ord_droite", "ordonner N et ptint / project sur une droite", "sort N and Gauss points / projection on a line"},
};

const LabelOption kMethodes1D[] = {
    {"pres_point", "pres d'un point", "near a point"},
    {"cote_point", "d'un cote d'un point", "on one side of a point"},
    {"entre_points", "entre deux points", "between two points"},
    {"entre_points_dist", "entre  point  +- distance", "between point +-  distance"},
    {"in_ref", "addition d'une ref deja existante", "addition of an already existing reference"},
    {"out_ref", "hors une ref dejà existante", "outside to an already existing reference"},
    {"ord_droite", "ordonner N et ptint / project sur l'axe", "sort N and Gauss points / projection on the axe"},
};

// Prints the options of a menu; ord_droite has a blank before its closing bracket.
template <std::size_t N>
void Options(const LabelOption (&tab)[N], int col)
{
  const bool fr = ParaGlob::Francais();
  for (const LabelOption& o : tab)
  {
    const std::string mot(o.mot);
    Option(fr ? o.fr : o.en, mot == "ord_droite" ? "(rep ord_droite )" : "(rep " + mot + ") ", col);
  }
}

template <std::size_t N>
bool ContientOption(const LabelOption (&tab)[N], const std::string& mot)
{
  for (const LabelOption& o : tab)
    if (mot == o.mot) return true;
  return false;
}

// A typed reference name keeps to letters, digits, '_', '-' and '.', so that it stays one
// word of the reference files.
bool Nom_sur(const std::string& s)
{
  // An empty answer is refused, so the question is asked again instead of giving a name made of
  // the prefix alone, such as N_.
  if (s.empty()) return false;
  // Bytes are read as unsigned char because std::isalnum is undefined for negative values other
  // than EOF, which accented UTF-8 bytes would give with a signed char.
  for (unsigned char c : s)
    if (!(std::isalnum(c) || c == '_' || c == '-' || c == '.')) return false;
  return true;
}

// EnregRef switches on the first letter of the name to choose the list it records, so these
// letters and its cases must stay in step: kind no with the text bord gives N_bord, recorded as
// nodes. The last return serves pt, the remaining kind the dialogue stores.
const char* Prefixe(const std::string& type)
{
  if (type == "no") return "N_";
  if (type == "el") return "E_";
  if (type == "fa") return "F_";
  if (type == "ar") return "A_";
  return "G_";
}

// A line of the console, end of input excepted.
std::string Ligne_saisie()
{
  // The callers ask again until an answer is accepted, so running out of input has to leave by an
  // exception. CreationInteractiveListesRef catches it, gives up the current pass and goes on to
  // its final question.
  if (Regard_console() == std::char_traits<char>::eof())
  {
    std::cout << (ParaGlob::Francais() ? "\n fin des donnees d'entree, la saisie est abandonnee "
                                       : "\n end of input, the acquisition is given up ")
              << std::endl;
    throw Maillage::ErrAcquisition();
  }
  return lect_chaine();
}

}  // namespace

// Each turn of the outer loop is one pass: kinds, names, queries on integration points,
// conditions, computation. The kinds, names and conditions are local to the turn, so a new pass
// starts from empty lists and finds earlier results just through lesRef. lesRef must not be null,
// as it is dereferenced for tfr and for the check of the names.
void Maillage::CreationInteractiveListesRef(LesReferences* lesRef)
{
  const bool fr = ParaGlob::Francais();
  const int dim = ParaGlob::Dimension();
  while (true)
  {
    std::list<std::string> types, noms, methodes;
    // One dof serves the whole pass: the point queries and the computation both receive it. It
    // stays NU_DDL until a pt name is given, and when several pt names are typed the last dof
    // replaces the earlier ones.
    Enum_ddl enu_ddl = NU_DDL;
    bool avec_pti = false;

    // ---- kinds
    while (true)
    {
      // These members are filled by InitRefExistante during the computation. They are emptied
      // before each display of the kinds menu, so the in and out conditions of one pass do not
      // filter the results of the next.
      list_refIn.clear();
      list_refOut.clear();
      if (!types.empty())
      {
        std::cout << (fr ? "\n type de reference a creer actuellement enregistre " : "\n type(s) already read ");
        for (const std::string& t : types) std::cout << " " << t;
      }
      for (const LabelOption& o : kTypes) Option(o.fr, o.en, o.mot, 46);
      std::cout << (fr ? "\n reponses : (il peut y en avoir plusieurs differentes)   "
                       : "\n answer : (you can set several different )   ")
                << std::endl;
      const std::string rep = lect_return_defaut(false, "f");
      if (Fin(rep)) break;
      // These five words are stored for later, whereas tfr acts at once on lesRef and leaves types
      // as it is. That call is outside the try block, so an exception coming out of it also leaves
      // this method.
      if (rep == "no" || rep == "el" || rep == "fa" || rep == "ar" || rep == "pt")
      {
        bool deja = false;
        // A kind is kept once, because the names loop asks for one name per entry of types; a
        // second no would ask for two node names in each round.
        for (const std::string& t : types) deja = deja || t == rep;
        if (deja)
          std::cout << (fr ? "\n type deja enregistre !! on n'en tient pas compte "
                           : "\n ype already registered  !! we don't  consider this choice  ");
        else
          types.push_back(rep);
      }
      else if (rep == "tfr")
        CreationRefFrontiere(*lesRef);
      else if (rep == "ef")
        types.clear();
      else
        std::cout << (fr ? "\n mauvais choix lu : " : "\n bad choice  : ") << rep
                  << (fr ? ", verifiez la syntaxe et recommencez " : ", check your answer ");
    }

    std::cout << "\n "
              << (fr ? "\n ---- acquisition des noms de references ---- "
                     : "\n ---- reading of the reference names ---- ");
    // An ErrAcquisition raised between here and the end of the computation is caught at the end of
    // the block, so it drops the current pass and not the whole dialogue.
    try
    {
      if (!types.empty())
      {
        // ---- names
        avec_pti = false;
        // Each round asks one name per kind, in the order of types, and an answer other than efc
        // or a closing word starts another round. Kinds no and el with two rounds give four names,
        // with prefixes N_, E_, N_, E_. EnregRef later fills names of the same letter from the
        // same list.
        while (true)
        {
          std::cout << (fr ? "\n liste de nom de reference a creer actuellement enregistre "
                           : "\n list of the already registered new reference names  ");
          for (const std::string& n : noms) std::cout << " " << n;
          for (const std::string& type : types)
          {
            std::string nom;
            while (true)
            {
              if (type == "no")
                std::cout << (fr ? "\nnom de la reference de noeud ? " : "\nname of the node reference ? ");
              if (type == "el")
                std::cout << (fr ? "\nnom de la reference d'element ? " : "\nname of the element reference  ? ");
              if (type == "fa")
                std::cout << (fr ? "\nnom de la reference de face ? " : "\nname of the facet reference  ? ");
              if (type == "ar")
                std::cout << (fr ? "\nnom de la reference d'arrete ? " : "\nname of the edge reference  ? ");
              if (type == "pt")
                std::cout << (fr ? "\nnom de la reference de point d'integration ? "
                                 : "\nname of integration point reference  ? ");
              std::cout << std::flush;
              const std::string texte = Ligne_saisie();
              if (!Nom_sur(texte))
              {
                std::cout << (fr ? "\n nom incorrect: seuls les lettres, chiffres, '_', '-' et '.' sont acceptes "
                                 : "\n wrong name: only letters, digits, '_', '-' and '.' are accepted ");
                continue;
              }
              // The prefix is added before the search, so one text can serve several kinds: bord
              // gives N_bord and E_bord, which do not clash.
              nom = Prefixe(type) + texte;
              if (!lesRef->Existe(nom, idmail)) break;
              std::cout << (fr ? "\n la reference " : "\n the reference ") << nom
                        << (fr ? " existe deja, choissez un autre nom " : " already exists, choose another name  ");
            }
            noms.push_back(nom);
            if (type == "pt")
            {
              std::string nom_ddl;
              while (true)
              {
                std::cout << (fr ? "\n donnez un nom d'un ddl de base associe aux points d'integration  "
                                   "\n liste de ddl possible : "
                                 : "\n give a dof name associated to this integration point   "
                                   "\n list of possible dof  : ");
                for (int k = 1; k < NbEnum_ddl(); ++k) std::cout << Nom_ddl(static_cast<Enum_ddl>(k)) << " ";
                std::cout << (fr ? "\n nom du ddl ? " : "\n name of the dof ? ") << std::flush;
                nom_ddl = Ligne_saisie();
                // The name must be known and must not be that of NU_DDL, which stands here for no
                // dof chosen. The order of the tests means that Id_nom_ddl is called with a known
                // name.
                if (ExisteEnum_ddl(nom_ddl) && Id_nom_ddl(nom_ddl) != NU_DDL) break;
                std::cout << (fr ? "\n nom de ddl incorrecte, recommencez ! "
                                 : "\n wrong name for the dof, test another name !  ");
              }
              enu_ddl = Id_nom_ddl(nom_ddl);
              avec_pti = true;
            }
          }
          if (fr)
            std::cout << "\n voulez vous                    "
                      << "\n effacer la liste actuelle  et recommencer la def des nom    (rep efc) ";
          else
            std::cout << "\n do you want to delete the already registered "
                      << "\n list and define again the list of reference names           (rep efc) ";
          Option(fr ? "fin" : "end", "(rep f) ", 61);
          std::cout << std::endl;
          const std::string rep = lect_return_defaut(false, "f");
          if (rep == "efc")
          {
            // efc drops the names and the dof but keeps types, so the next round asks for the same
            // kinds again and a pt kind sets enu_ddl anew.
            noms.clear();
            enu_ddl = NU_DDL;
          }
          else if (Fin(rep))
            break;
        }

        // ---- information on the integration points
        while (avec_pti)
        {
          // avec_pti does not change in this loop: it skips the queries when no pt name was given.
          // The queries print positions and leave the names and the dof as they are.
          std::cout << (fr ? "\n ---- information concernant les pt d'integ existant ------ "
                           : "\n -- information concerning the existing integration points  ------ ");
          Option("les coor d'un pt d'integ d'un ele choisit par numero (elem+integ)",
                 "the coord of an integ pt, choosen by its number+elem number", "chnbe", 69);
          Option("les coor d'un pt d'integ d'un ele choisit le plus pres de",
                 "the coordinates of an integ pt, choosen with a nearest point", "npres", 69);
          Option("tous les coor des pt d'integ  d'un elem choisit par numero",
                 "all the coord of an integ pt of an elem, choosen by its elem number", "lespti", 69);
          Option(fr ? "fin" : "end", "(f )", 69);
          std::cout << std::endl;
          const std::string rep = lect_return_defaut(false, "f");
          if (Fin(rep)) break;
          if (rep == "chnbe" || rep == "lespti")
          {
            std::cout << (fr ? "\n num element ? " : "\n element number  ? ") << std::endl;
            // The number is read as a double and cut toward zero: 3.7 becomes 3, while 0.5 becomes
            // 0 and is refused by the range check.
            const int ne = static_cast<int>(lect_double());
            if (ne < 1 || ne > tab_element.Taille())
            {
              if (rep == "chnbe")
                std::cout << (fr ? " num d'element non correcte, recommencez !"
                                 : " bad number of element, start again !");
              else
                std::cout << (fr ? " num d'element non correcte, recommencez !"
                                 : " wrong number of element, try again !");
              continue;
            }
            Element& e = *tab_element(ne);
            if (rep == "chnbe")
            {
              std::cout << (fr ? "\n num pt integ ? " : "\n integretion number  ? ") << std::endl;
              const int k = static_cast<int>(lect_double());
              // Whether k is valid depends on the dof as well as on the element. After a refusal
              // the menu comes back, so the element number has to be typed again.
              if (!e.Existe_pt_integ(k, enu_ddl))
              {
                std::cout << (fr ? " num de pt d'integ non correcte, recommencez !"
                                 : " bad number of integ pt, start again !");
                continue;
              }
              bool erreur = false;
              // The position is taken at TEMPS_0, as in the npres query. Failure is reported
              // through erreur, so P is printed after that flag has been tested.
              const Coordonnee P = e.CoordPtInteg(TEMPS_0, enu_ddl, k, erreur);
              if (erreur)
                std::cout << (fr ? "\n ** erreur en sortie du point ?? " : "\n ** error in output of the point  ?? ");
              else
                std::cout << "\n " << P << "\n ";
            }
            else
              for (int k = 1; k <= e.NbPtInteg(enu_ddl); ++k)
              {
                bool erreur = false;
                const Coordonnee P = e.CoordPtInteg(TEMPS_0, enu_ddl, k, erreur);
                std::cout << "\n pti " << k << " : " << P << "\n ";
              }
          }
          else if (rep == "npres")
          {
            std::cout << (fr ? "\n coordonnee d'un point dans la matiere !! ("
                             : "\n coordinate of a point in the material !! (")
                      << dim << (fr ? " nombre(s)) ? " : " number(s)) ? ") << std::endl;
            Coordonnee M(dim);
            // The numbers may be on one line or several, since >> skips line ends. An entry that
            // is not a number ends the loop: in 3D the answer 1 2 x gives the point (1, 2, 0).
            for (int i = 1; i <= dim; ++i)
            {
              Verifie_fin_saisie();
              double x = 0.;
              if (!(std::cin >> x))
              {
                // The failed read leaves std::cin in a fail state; without clear() the later reads
                // would fail at once, and so would the removal of the rest of the line.
                std::cin.clear();
                Verifie_fin_saisie();
                break;  // the components not read stay 0
              }
              M(i) = x;
            }
            std::cin.clear();
            // operator>> leaves the line end in the buffer, and the rejected text after a bad
            // entry. Both are dropped here so that the next menu does not read them as its answer.
            std::cin.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
            List_io<Ddl_enum_etendu> lis;
            lis.push_back(Ddl_enum_etendu(enu_ddl));
            const NBelemEtptInteg r = Element_le_plus_proche(TEMPS_0, lis, M);
            // Element and point numbers start at 1, so a 0 in either one means that no point was
            // found. The test must come before tab_element(r.nbElem) is used.
            if (r.nbElem != 0 && r.nbPtInteg > 0)
            {
              bool erreur = false;
              const Coordonnee P = tab_element(r.nbElem)->CoordPtInteg(TEMPS_0, enu_ddl, r.nbPtInteg, erreur);
              if (erreur)
                std::cout << (fr ? "\n ** erreur en sortie du point ?? "
                                 : "\n ** error in the output of the point ?? ");
              else
                std::cout << "\n element: " << r.nbElem << ", pt_integ: " << r.nbPtInteg << "\n " << P << "\n ";
            }
            else if (fr)
              std::cout << "\n on n'a pas trouve d'element contenant ce point, le point est peut-etre en dehors"
                        << " de la matiere ! , recommencez avec un point dans la matiere. ";
            else
              std::cout << "\n we do not find an element that contains the point, perhaps the point is outside  "
                        << " the material ! , try again with a point inside the material. ";
          }
          else
            std::cout << (fr ? "\n syntaxe non correcte recommencez ! " : "\n wrong syntaxes, try again ! ");
        }

        // ---- conditions
        while (true)
        {
          if (dim == 3)
            Options(kMethodes3D, 48);
          else if (dim == 2)
            Options(kMethodes2D, 48);
          else
            Options(kMethodes1D, 49);
          Option("effacer la liste des methode", "clear the list of method", "ef", 42);
          Option("fin def methodes", "end def methods", "f", 42);
          if (!methodes.empty())
          {
            std::cout << (fr ? "\n (pour info: list actuellement enreg: " : "\n (for info: list currently stored: ");
            for (const std::string& m : methodes) std::cout << " " << m;
            std::cout << " ) ";
          }
          std::cout << (fr ? "\n reponses : (il peut y en avoir plusieurs )   "
                           : "\n answers : (several if needed )   ")
                    << std::endl;
          const std::string rep = lect_return_defaut(false, "f");
          if (Fin(rep)) break;
          const bool accepte = dim == 3   ? ContientOption(kMethodes3D, rep)
                               : dim == 2 ? ContientOption(kMethodes2D, rep) || rep == "pres_rec" || rep == "in_rec" ||
                                                rep == "ex_rec" || rep == "entre_rec"
                                          : ContientOption(kMethodes1D, rep);
          // ef is tested apart because it is in no condition table. Accepted words are appended in
          // the order typed and repeats are kept.
          if (rep == "ef")
            methodes.clear();
          else if (accepte)
            methodes.push_back(rep);
          else if (fr)
            std::cout << "\n mauvais choix lu : " << rep << ", verifiez la syntaxe et recommencez ";
          else
            std::cout << "\n wrong choice read : " << rep
                      << ", take a look on the syntaxes or spelling and do it again ";
        }

        // ---- computation
        lesRefin = lesRef;
        // InitRefExistante finds the existing references through lesRefin, so it has to be set
        // before the computation; while it is null, each name typed there counts as unknown.
        try
        {
          if (dim == 1)
            CalculListRef_1D(noms, lesRef, methodes, enu_ddl);
          else if (dim == 2)
            CalculListRef_2D(noms, lesRef, methodes, enu_ddl);
          else
            CalculListRef_3D(noms, lesRef, methodes, enu_ddl);
        }
        catch (const ErrAcquisition&)
        {
          // Thrown again so that the catch-all below does not take it: an abandoned acquisition is
          // left to the handler of the outer try, which prints the message for it.
          throw;
        }
        catch (...)
        {
          RelanceSiSortie(false);
          std::cout << (fr ? "\n erreur dans la constitution des listes, recommencer ou modifer "
                           : "\n error in the constitution of lists, try again or modify something ")
                    << std::endl;
        }
      }
    }
    catch (const ErrAcquisition&)
    {
      // the answer or the end of input that gave up the pass has been reported
      std::cout << (fr ? "\n erreur dans la constitution des listes, recommencer ou modifer "
                       : "\n error in the constitution of lists, try again or modify something ")
                << std::endl;
    }

    // ---- final question
    Option(fr ? "fin def reference ?" : "end def reference ?", "(rep f) ", 53);
    std::cout << (fr ? "\n (ou n'importe quoi d'autre si l'on veut continuer ) "
                     : "\n (or anything else if you want to continue  ) ")
              << std::endl;
    // The question also comes after a pass that failed, so the user can start again. A closing
    // word ends the method, and another answer opens a new pass.
    const std::string rep = lect_return_defaut(false, "f");
    if (Fin(rep)) return;
  }
}
