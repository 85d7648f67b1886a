// Combined function: copies, display, diagnostic print, restart record, command template.

#include <fstream>
#include <iostream>
#include <set>
#include <sstream>

#include <muParser.h>

#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Util_chaines.h"
#include "functions/fonctions_nD/Fonc_scal_combinees_nD.h"
#include "Resolin/Mat_abstraite.h"

namespace {
// This mark in nom_fct, rather than the pointer, tells whether a member belongs to the function:
// operator= deletes an old member when its entry carries this text.
const char* const INTERNE_COPIE = "i_interne_i";
const char* const EXTERNE_COPIE = "e_externe_e";
}  // namespace

// ------------------------------------------------------------------ copies

void Fonc_scal_combinees_nD::Copie(const Fonc_scal_combinees_nD& Co)
{
  // The values of the cells are copied, not their addresses, so the parser has to be bound again
  // to this object's own xi before it can evaluate. That is done by the last call of this method.
  xi = Co.xi;
  nom_variables_int = Co.nom_variables_int;
  enu_variables_globale_int = Co.enu_variables_globale_int;
  nom_variables_globales_int = Co.nom_variables_globales_int;
  expression_fct = Co.expression_fct;
  nom_fct = Co.nom_fct;
  ident_fct = Co.ident_fct;
  tab_ret = Co.tab_ret;
  tab_arg_fct = Co.tab_arg_fct;
  tab_ret_fct = Co.tab_ret_fct;
  // The pointers held before are overwritten without being released. The caller must have put them
  // aside, as operator= does, or start from an empty table, as the copy constructor does.
  tab_fct.Change_taille(Co.tab_fct.Taille());
  for (int i = 1; i <= tab_fct.Taille(); ++i)
  {
    // The reference names are already copied at this point. A null entry therefore stays null and
    // keeps in nom_fct the name under which it can still be linked.
    const Fonction_nD* f = Co.tab_fct(i);
    if (f != nullptr && f->NomFonction() == "_")
    {
      // An internal member gets its own clone, because two functions holding the same pointer
      // would both release it. A registered member goes through the other branch and the pointer
      // itself is shared.
      tab_fct(i) = Fonction_nD::New_Fonction_nD(*f);
      // The mark is set together with the clone, so that ownership and pointer agree whatever text
      // the source held.
      nom_fct(i) = INTERNE_COPIE;
    }
    else
      tab_fct(i) = Co.tab_fct(i);
  }
  Construction_index_conteneurs_evoluees();
  // Comes last: binding needs the cells, the identifiers, the own variables and the expression to
  // be in place.
  Init_fonction_analytique();
}

// The parser must exist before Copie runs, since Copie ends by binding it. It is a new one because
// a copied parser would keep addresses of the source's cells. The member table starts empty, so
// Copie overwrites no pointer.
Fonc_scal_combinees_nD::Fonc_scal_combinees_nD(const Fonc_scal_combinees_nD& Co)
    : Fonction_nD(Co), expression_fct(), parser(new mu::Parser())
{
  Copie(Co);
}

namespace {
// Gives the delegating constructor a reference of the right type. The kind is tested before the
// static_cast, which checks nothing by itself.
const Fonc_scal_combinees_nD& VerifType(const Fonction_nD& Co)
{
  if (Co.Type_Fonction() != FONC_SCAL_COMBINEES_ND)
  {
    std::cout << "\n erreur dans le constructeur de copie pour une fonction " << " FONC_SCAL_COMBINEES_ND "
              << " a partir d'une instance générale "
              << "\n Fonc_scal_combinees_nD::Fonc_scal_combinees_nD(const Fonction_nD& Co) ";
    Sortie(1);
  }
  return static_cast<const Fonc_scal_combinees_nD&>(Co);
}
}  // namespace

// The check runs while the argument is evaluated, hence before any part of the new object is
// built.
Fonc_scal_combinees_nD::Fonc_scal_combinees_nD(const Fonction_nD& Co) : Fonc_scal_combinees_nD(VerifType(Co)) {}

Fonction_nD& Fonc_scal_combinees_nD::operator=(const Fonction_nD& elt)
{
  // A static_cast follows, so the kinds must be equal. The comparison uses the type stored in the
  // object, not the name of the function.
  if (elt.Type_Fonction() != typeFonction)
  {
    std::cout << "\n *** erreur d'affectation entre fonction nD " << nom_ref << " et " << elt.NomFonction()
              << "\n Fonc_scal_combinees_nD::operator= (..." << std::endl;
    Sortie(1);
  }
  // Assigning a function to itself changes nothing: no member is cloned or released.
  if (this == &elt)
    return *this;
  const auto& Co = static_cast<const Fonc_scal_combinees_nD&>(elt);
  // the source's members are copied before this object's own are released
  Tableau<Fonction_nD*> anciens = tab_fct;
  // The old names are saved with the old pointers because Copie replaces both tables, and the loop
  // below needs the old marks. With old marks "i_interne_i" and "e_externe_e", the first member is
  // deleted and the second is left alone, as it is shared.
  Tableau<std::string> anciens_noms = nom_fct;
  Transfert_info(Co);
  Copie(Co);
  for (int i = 1; i <= anciens.Taille(); ++i)
    if (anciens(i) != nullptr && anciens_noms(i) == INTERNE_COPIE)
      delete anciens(i);
  return *this;
}

// ------------------------------------------------------------------ display

void Fonc_scal_combinees_nD::Affiche(int niveau) const
{
  // The members are shown in three ways: a missing one by its reference string, an internal one in
  // full since it has no name to look up elsewhere, a registered one by name.
  std::cout << "\n fonction composee : Fonc_scal_combinees_nD : nom_ref= " << nom_ref;
  for (int i = 1; i <= tab_fct.Taille(); ++i)
  {
    std::cout << "\n fonction de base: " << i << " ";
    if (tab_fct(i) == nullptr)
      std::cout << "\n fonction interne (" << i << "): " << nom_fct(i) << ", pas encore definie ";
    else if (tab_fct(i)->NomFonction() == "_")
      tab_fct(i)->Affiche(niveau);
    else
      std::cout << tab_fct(i)->NomFonction() << " ";
  }
  // This test uses the function's own display level, not the level received as argument.
  if (permet_affichage > 5)
  {
    std::cout << "\n variables en interne: nom fct int + variables de la fonction sans les variables globales ";
    for (int i = 1; i <= nom_variables_int.Taille(); ++i)
      std::cout << nom_variables_int(i) << " ";
    if (enu_variables_globale_int.Taille() > 0)
    {
      std::cout << "  \n variables_globales_interne_en_enumere= " << "taille " << enu_variables_globale_int.Taille()
                << "  ";
      for (int i = 1; i <= enu_variables_globale_int.Taille(); ++i)
        std::cout << Nom_GrandeurGlobale(enu_variables_globale_int(i)) << " ";
    }
    if (nom_variables_globales_int.Taille() > 0)
    {
      std::cout << "  \n variables_globales_interne_en_string= " << "taille " << nom_variables_globales_int.Taille()
                << "  ";
      for (int i = 1; i <= nom_variables_globales_int.Taille(); ++i)
        std::cout << nom_variables_globales_int(i) << " ";
    }
  }
  std::cout << "\n -- vue d'ensemble des variables: --- " << " \n arguments= ";
  // Two members can have an argument of the same name, which then stands twice in nom_variables.
  // The set prints each name once and in alphabetical order: y, x, y is shown as "x y". The
  // printed list is therefore not the order of the call.
  std::set<std::string> noms;
  for (int i = 1; i <= nom_variables.Taille(); ++i)
    noms.insert(nom_variables(i));
  for (const std::string& n : noms)
    std::cout << n << " ";
  std::cout << "  \n variables_globales_en_enumere= " << "taille " << enu_variables_globale.Taille() << "  ";
  for (int i = 1; i <= enu_variables_globale.Taille(); ++i)
    std::cout << Nom_GrandeurGlobale(enu_variables_globale(i)) << " ";
  std::cout << "  \n variables_globales_en_string= " << "taille " << nom_variables_globales.Taille() << "  ";
  for (int i = 1; i <= nom_variables_globales.Taille(); ++i)
    std::cout << nom_variables_globales(i) << " ";
  // The size printed here is the constant 1 of NbComposante(). The results of an expression with
  // several values appear with tab_ret further down.
  std::cout << "\n taille vecteur de retour: " << NbComposante() << "\n f(x)= " << expression_fct << " ";
  // The larger of the requested level and the function's own level is passed on, so a low request
  // does not hide what the function was set to show.
  Affiche_interne(std::max(niveau, permet_affichage));
  if (niveau > 0)
  {
    // The cells are numbered in binding order: the results of the members first, then the own
    // local variables, then the own global variables. They are not the arguments of the call.
    std::cout << "\n derniers parametres d'appel: ";
    for (int k = 1; k <= xi.Taille(); ++k)
      std::cout << " para(" << k << ")= " << xi(k);
    std::cout << "\n dernieres valeurs de retour de la fonction: " << tab_ret;
  }
  std::cout << "\n ----- fin affichage fonction Fonc_scal_combinees_nD ----- ";
}

void Fonc_scal_combinees_nD::Affiche_interne_valeurs_et_arguments(int& decal, const Tableau<double>* x,
                                                                  const Tableau<double>& res, int niveau) const
{
  // The indentation is passed by reference and grows below. The received value is put back at the
  // end, so that the nested prints do not shift what the caller prints next.
  const int decal_recu = decal;
  // the count of arguments is checked at every level; the prints start at level 4
  Fonction_nD::Affiche_interne_valeurs_et_arguments(decal, x, res, niveau);
  if (niveau <= 3)
    return;
  ++decal;
  // Levels 6 and 7 print a heading and then the members, level 8 prints the members without the
  // heading. Levels 4 and 5 stop at the print made by the base.
  if (niveau == 6 || niveau == 7)
  {
    std::cout << "\n";
    SortBlanc(decal);
    std::cout << " --- fonction composee : Fonc_scal_combinees_nD : nom_ref= " << nom_ref
              << " >>>> fct membres dont le retour sert d'argument:  --- ";
    // Besides missing members, the loop skips those with no argument table yet, since the print
    // below takes the address of that table.
    for (int j = 1; j <= tab_fct.Taille(); ++j)
      if (tab_fct(j) != nullptr && j <= tab_arg_fct.Taille())
      {
        // Each member receives a fresh copy because the callee may change it through the
        // reference. With decal at 3, every member starts from 4.
        int d = decal + 1;
        tab_fct(j)->Affiche_interne_valeurs_et_arguments(d, &tab_arg_fct(j), tab_ret_fct(j), niveau);
      }
  }
  else if (niveau == 8)
  {
    for (int j = 1; j <= tab_fct.Taille(); ++j)
      if (tab_fct(j) != nullptr && j <= tab_arg_fct.Taille())
      {
        int d = decal + 1;
        std::cout << "\n";
        SortBlanc(d);
        tab_fct(j)->Affiche_interne_valeurs_et_arguments(d, &tab_arg_fct(j), tab_ret_fct(j), 8);
      }
  }
  decal = decal_recu;
}

// ------------------------------------------------------------------ restart record

void Fonc_scal_combinees_nD::Ecriture_base_info(std::ostream& sort, int cas)
{
  if (cas != 1)
    return;
  // Lecture_base_info reads this record word by word, so the number and order of the
  // blank-separated words must stay the same on both sides.
  sort << "\n <FONC_SCAL_COMBINEES_ND> " << "  nom_ref= " << nom_ref << " nbfonction= " << tab_fct.Taille() << " ";
  for (int i = 1; i <= tab_fct.Taille(); ++i)
  {
    sort << "\n fonction_de_base: " << i << " ";
    const Fonction_nD* f = tab_fct(i);
    if (f != nullptr && f->NomFonction() == "_")
    {
      // An internal member exists nowhere else, so its whole record is nested here. For a
      // registered member the name and the type are enough, as it is linked again by name.
      sort << "\n fonction= FONCTION_INTERNE " << Nom_Fonction_nD(f->Type_Fonction()) << " ";
      tab_fct(i)->Ecriture_base_info(sort, cas);
    }
    else if (f != nullptr)
      sort << "\n fonction= " << f->NomFonction() << " " << Nom_Fonction_nD(f->Type_Fonction()) << " ";
    else  // not linked yet: its name, to be linked after reading
      sort << "\n fonction= " << nom_fct(i) << " " << Nom_Fonction_nD(AUCUNE_FONCTION_nD) << " ";
  }
  Ecrit_base_info(sort, cas);
  // The expression may contain blanks and is read back up to the end of the line, so nothing else
  // can follow it there.
  sort << "\n taille vecteur de retour: " << NbComposante() << "\n f(x)= " << expression_fct << " ";
  // This list also carries the identifiers of the members: they are its first names, and the
  // reader rebuilds ident_fct from them.
  sort << "\n nom_variables_int= " << nom_variables_int;
  sort << "\n </FONC_SCAL_COMBINEES_ND> \n";
}

void Fonc_scal_combinees_nD::Lecture_base_info(std::istream& ent, int cas)
{
  if (cas != 1)
    return;
  const std::string attendu = "<" + Nom_Fonction_nD(FONC_SCAL_COMBINEES_ND) + ">";
  std::string mot;
  ent >> mot;
  if (mot != attendu)
  {
    std::cout << "\n erreur dans la verification du type de fonction lue " << "\n fonction en lecture: " << attendu
              << "\n Fonc_scal_combinees_nD::Lecture_base_info(... ";
    Sortie(1);
  }
  int n = -1;
  ent >> mot >> nom_ref >> mot >> n;
  // The count is checked before it sizes any table. An unreadable, negative or too large value
  // stops the run.
  if (!ent || n < 0 || n > 100000)
  {
    std::cout << "\n erreur en lecture du nombre de fonctions de base: " << n
              << "\n Fonc_scal_combinees_nD::Lecture_base_info(... ";
    Sortie(1);
  }
  // Surplus members are released before the table shrinks, otherwise the pointers to the internal
  // ones would be lost. With 3 members held and n = 1, members 2 and 3 go.
  for (int i = n + 1; i <= tab_fct.Taille(); ++i)
    Libere_membre(i);
  tab_fct.Change_taille(n);
  nom_fct.Change_taille(n);
  for (int i = 1; i <= n; ++i)
  {
    std::string etiquette, second, troisieme;
    int num = 0;
    // Five words per member. For "fonction_de_base: 2 fonction= F2 <type>", second receives F2 and
    // troisieme the type; for an internal member, second is FONCTION_INTERNE.
    ent >> mot >> num >> etiquette >> second >> troisieme;
    if (etiquette != "fonction=")
    {
      std::cout << "\n erreur dans la verification du type, on attendait le mot cle fonction= " << " et on a lu "
                << etiquette << " " << "\n Fonc_scal_combinees_nD::Lecture_base_info(... ";
      Sortie(1);
    }
    if (second == "FONCTION_INTERNE")
    {
      // The old member is released while nom_fct still describes it. An empty function of the type
      // read then takes its own nested record from the same stream, which leaves the stream at the
      // next member.
      Libere_membre(i);
      tab_fct(i) = Fonction_nD::New_Fonction_nD("_", Id_Nom_Fonction_nD(troisieme));
      nom_fct(i) = INTERNE_COPIE;
      tab_fct(i)->Lecture_base_info(ent, cas);
    }
    else
    {
      // a member held before is kept only when it is the registered function of that name
      if (tab_fct(i) != nullptr && (nom_fct(i) == INTERNE_COPIE || tab_fct(i)->NomFonction() != second))
        Libere_membre(i);
      // A member that was kept is marked as linked. Otherwise the entry holds the name itself,
      // which is what the later linking by name looks for.
      nom_fct(i) = (tab_fct(i) != nullptr) ? std::string(EXTERNE_COPIE) : second;
    }
  }
  Lect_base_info(ent, cas);
  int nb_ret = 0;
  // Skips the four words "taille vecteur de retour:", the size and "f(x)=", so that the rest of
  // the line is the expression.
  ent >> mot >> mot >> mot >> mot >> nb_ret >> mot;
  std::getline(ent, expression_fct);
  // Removes the blanks the writer puts around the expression. For " F1 + F2 " the bounds are d = 1
  // and f = 7, which gives the 7 characters "F1 + F2". A line of blanks gives an empty expression.
  const std::size_t d = expression_fct.find_first_not_of(" \t\r");
  const std::size_t f = expression_fct.find_last_not_of(" \t\r");
  expression_fct = (d == std::string::npos) ? std::string() : expression_fct.substr(d, f - d + 1);
  ent >> mot >> nom_variables_int;
  ent >> mot;
  // A stream that has failed stays failed, so this one test after the closing tag covers all the
  // reads above.
  if (ent.fail())
  {
    std::cout << "\n erreur en lecture de la fonction " << nom_ref
              << " dans le fichier de reprise: une valeur est illisible ou absente "
              << "\n Fonc_scal_combinees_nD::Lecture_base_info(... " << std::endl;
    Sortie(1);
  }
  // The first n names are about to be used as identifiers, so there must be at least n of them.
  if (nom_variables_int.Taille() < n)
  {
    std::cout << "\n erreur en lecture des variables internes: " << nom_variables_int.Taille()
              << " noms pour " << n << " fonctions de base " << "\n Fonc_scal_combinees_nD::Lecture_base_info(... ";
    Sortie(1);
  }
  // the identifiers are the first names; the record keeps the own global variables
  // only inside the union of the base, which the parser accepts whole
  ident_fct.Change_taille(n);
  // With n = 2 and the names F1, F2, e, the identifiers are F1 and F2, and e is an own local
  // variable.
  for (int i = 1; i <= n; ++i)
    ident_fct(i) = nom_variables_int(i);
  enu_variables_globale_int = enu_variables_globale;
  nom_variables_globales_int = nom_variables_globales;
  tab_arg_fct.Change_taille(n);
  tab_ret_fct.Change_taille(n);
  // The members' tables are sized and the parser bound once the members, names and globals are all
  // restored.
  Dimension_tables_membres();
  Init_fonction_analytique();
  Definition_depend_M();
  Definition_depend_temps();
  Construction_index_conteneurs_evoluees();
}

void Fonc_scal_combinees_nD::SchemaXML_Fonctions_nD(std::ostream&, Enum_IO_XML) {}

// ------------------------------------------------------------------ command template

void Fonc_scal_combinees_nD::Info_commande_Fonctions_nD(UtilLecture& entreePrinc)
{
  std::cout << "\n cas de la fonction combinee Fonc_scal_combinees_nD : "
            << " \ndefinition standart (rep o) ou documentation exhaustive (rep n'importe quoi) ? ";
  const std::string rep = lect_return_defaut(false, "o");
  std::ostream* s = entreePrinc.Commande_pointInfo();
  // Without an output stream nothing is written, although the question has been asked.
  if (s == nullptr)
    return;
  *s << "\n# .......  fonction scalaire combinee ........";
  // Held in one place because both the short and the full template print it.
  const char* const exemple3 =
      "\n#   exemple 3: def de choix_selon_energie_cinetique  :    "
      "\n#     -> choix entre deux fonctions suivant la valeur de l'energie cinetique "
      "\n#       "
      "\n#      choix_selon_energie_cinetique  FONC_SCAL_COMBINEES_ND   "
      "\n#         fct_base= F1 # fct 1 "
      "\n#         fct_base= F2 # fct 2 "
      "\n#       fin_fcts_interne_fonction_combinee_ "
      "\n#           un_argument= energie_cinetique    "
      "\n#       fct=  (energie_cinetique < 2) ? F1 : F2 "
      "\n#      fin_parametres_fonction_combinee_ "
      "\n#       "
      "\n#  NB: ici les fonctions F1 et F2 doivent exister par ailleurs "
      "\n#      les parametre  sont ceux de F1 + ceux de F2 + energie_cinetique "
      "\n#       qui est une grandeur globale"
      "\n#      si energie_cinetique < 2 alors F1 sinon F2 "
      "\n#       ";
  // The short answer prints this single example and leaves; any other answer prints the full
  // documentation, which contains it too.
  if (rep == "o" || rep == "O" || rep == "0")
  {
    *s << exemple3 << std::endl;
    return;
  }
  *s << "\n#------------------------------------------------------------------------------------"
     << "\n#  une fonction combinee combine plusieurs fonctions de base dans une expression analytique "
     << "\n#  quelconque "
     << "\n#  1) les fonctions de base, une par ligne : "
     << "\n#     - soit une fonction existante, qui peut servir a plusieurs fonctions combinees : "
     << "\n#          fct_base= <nom de la fonction> "
     << "\n#     - soit une fonction interne, invisible a l'exterieur, definie a la suite : "
     << "\n#          fct_base= <type de la fonction> ident_interne_ <identificateur> "
     << "\n#          <les donnees de la fonction interne> "
     << "\n#     la liste se termine par le mot cle fin_fcts_interne_fonction_combinee_ seul sur sa ligne "
     << "\n#  2) les variables de la fonction globale : par defaut d'abord les variables de chaque "
     << "\n#     fonction de base dans l'ordre de declaration (a ne pas redeclarer), puis les nouvelles "
     << "\n#     variables: un_argument= <nom> (une par ligne) ou une liste sur une ligne "
     << "\n#     deb_list_var_ <nom1> <nom2> ... fin_list_var_ ; grandeurs locales ou globales "
     << "\n#  3) l'expression, sur une ligne (eventuellement prolongee par \\) qui commence par fct= "
     << "\n#     et qui contient les noms des variables et les noms ou identificateurs des fonctions "
     << "\n#     puis le mot cle fin_parametres_fonction_combinee_ seul sur sa ligne "
     << "\n#   exemple 1: addition_simple de deux fonctions existantes montee et relax "
     << "\n#      addition_simple  FONC_SCAL_COMBINEES_ND   "
     << "\n#         fct_base= montee "
     << "\n#         fct_base= relax "
     << "\n#       fin_fcts_interne_fonction_combinee_ "
     << "\n#       fct=  montee + relax "
     << "\n#      fin_parametres_fonction_combinee_ "
     << "\n#     les parametres sont ceux de montee puis ceux de relax "
     << "\n#   exemple 2: addition_pondere de deux fonctions internes F1(x)= sin(x) et F2(y)= cos(y) "
     << "\n#      addition_pondere  FONC_SCAL_COMBINEES_ND   "
     << "\n#         fct_base= FONCTION_EXPRESSION_LITTERALE_nD ident_interne_ F1 "
     << "\n#            un_argument= x "
     << "\n#            fct= sin(x) "
     << "\n#            fin_parametres_fonction_expression_litterale_ "
     << "\n#         fct_base= FONCTION_EXPRESSION_LITTERALE_nD ident_interne_ F2 "
     << "\n#            un_argument= y "
     << "\n#            fct= cos(y) "
     << "\n#            fin_parametres_fonction_expression_litterale_ "
     << "\n#       fin_fcts_interne_fonction_combinee_ "
     << "\n#           deb_list_var_ e energie_cinetique fin_list_var_ "
     << "\n#       fct=  (1.-e^2)*(energie_cinetique-1.)*F1 + e^2*F2 "
     << "\n#      fin_parametres_fonction_combinee_ "
     << "\n#     les parametres sont x, y, e; energie_cinetique est une grandeur globale "
     << exemple3
     << "\n#  Tenseur_base_ad_hoc_ <entier> : 0 (valeur par defaut) tenseurs dans une base ad hoc "
     << "\n#     orthonormee, 1 dans la base globale orthonormee "
     << "\n#  permet_affichage_ <entier> : niveau d'affichage de 0 a 10, a donner avant le dernier mot "
     << "\n#     cle fin_parametres_fonction_combinee_ " << std::endl;
}
