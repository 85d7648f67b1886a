// Interactive definition of the user constants and variables for the command-file builder.

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "frame/Banniere.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Util_chaines.h"
#include "frame/Verif.h"
#include "user_variables/VariablesExporter.h"

namespace
{
using VE = VariablesExporter;

// Opening question of a block: "1" opens it, "0" and "f" do not; "fin_prog" stops the run.
// The end of the console input answers "0".
bool Ouvre_bloc(const char* question)
{
  std::cout << question;
  for (;;)
  {
    std::string rep = lect_return_defaut(true, "0");
    // Covers an answer that is still empty after the default was offered: it becomes 0 and is
    // echoed, so the loop ends instead of repeating the question on a closed input.
    if (rep.empty())
    {
      rep = "0";
      std::cout << "--> valeur: 0 ";
    }
    if (rep == "1")
      return true;
    if (rep == "0" || rep == "f")
      return false;
    if (rep == "fin_prog")
      Sortie(1);
    // Reached by any answer other than those tested above. There is no limit on the number of
    // attempts, which is why fin_prog is offered as a way out.
    std::cout << "\n Erreur on attendait 0 ou 1 ou f !!, redonnez une bonne valeur"
              << "\n ou taper fin_prog pour arreter le programme ";
  }
}

// First word of an answer (a record is read word by word); defaut when it has none.
std::string Mot(const std::string& rep, const std::string& defaut)
{
  std::istringstream flot(rep);
  std::string mot;
  flot >> mot;
  // Leading blanks and everything after the first word are dropped: "  N_1 N_2" gives "N_1". A
  // blank left inside a field would shift the fields that follow when the record is read back.
  return mot.empty() ? defaut : mot;
}

// One field: the question, the answer (defaut after an empty line or at the end of the
// console input), its first word.
std::string Champ(const char* question, const std::string& defaut)
{
  std::cout << question;
  // The default is passed twice: once for an empty line, and once more for an answer made of
  // blanks, which yields no word.
  return Mot(lect_return_defaut(false, defaut), defaut);
}

// The fields shared by the kinds, in the builder's wording.
std::string NomMaillage()
{
  const std::string m = Champ("\n nom du maillage (defaut aucun) ? ", "aucun");
  std::cout << " val lue: " << m;
  // "aucun" is only the dialogue's word for no mesh; the record stores an empty mesh name instead,
  // so a mesh really called aucun cannot be chosen here.
  return m == "aucun" ? std::string() : m;
}

// A null echo means that the value is not repeated on the console; the default answer is 1 for
// each question asked this way.
int Entier(const char* question, const char* echo)
{
  const int n = ChangeEntier(Champ(question, "1"));
  if (echo != nullptr)
    std::cout << echo << n;
  return n;
}

std::string NomReference(bool noeud)
{
  const std::string r = noeud ? Champ("\n reference du noeud (defaut N_1) ? ", "N_1")
                              : Champ("\n reference de l'element (defaut E_1) ? ", "E_1");
  std::cout << " val lue: " << r;
  return r;
}

Enum_dure Temps()
{
  // The instant is typed as text and turned into the enum value by name; printing it back through
  // Nom_dure shows which instant was retained.
  const Enum_dure t = Id_nom_dure(Champ("\n le temps ou est evalue la variable (defaut: TEMPS_0) ? ", "TEMPS_0"));
  std::cout << " temps lu " << Nom_dure(t);
  return t;
}

int Composante() { return Entier("\n le num d'ordre (ex: num de la composante, defaut 1) ?", " val lue: "); }

int Pti(bool face_arete)
{
  return Entier(face_arete ? "\n le numero du pti de la face (defaut: 1) ? "
                           : "\n le numero du point d'integration (defaut: 1) ? ",
                nullptr);
}

int Absolu() { return Entier("\n en absolu (defaut rep 1) ou en local (rep 0) ? ", nullptr); }

TypeQuelconque_enum_etendu Grandeur(const char* question, const char* defaut)
{
  // The quantity is built from its typed name, and the echo prints the name held by the resulting
  // object and not the raw answer.
  const TypeQuelconque_enum_etendu q(Champ(question, defaut));
  std::cout << " lu: " << q.NomPlein();
  return q;
}

// Writes the record into the command file and keeps it in the store's list.
template <class R>
void Garde(std::ofstream& sort, List_io<R>& liste, const R& r)
{
  // Flushed after each record, so what has been entered is already in the file if a later answer
  // stops the program. The list entry is what lets VerifNomVariable refuse the same name next
  // time.
  sort << r << std::flush;
  liste.push_back(r);
}
}  // namespace

void VariablesExporter::Info_commande_VariablesExporters(UtilLecture* entreePrinc)
{
  // Must come first: it writes the banner, the version and the title block, which have to stand
  // above both blocks in the command file.
  Info_commande_ConstantesUtilisateur(entreePrinc);
  Info_commande_VariablesUtilisateur(entreePrinc);
}

void VariablesExporter::Info_commande_ConstantesUtilisateur(UtilLecture* entreePrinc)
{
  // The stream belongs to entreePrinc and is only borrowed here; the pointer is dereferenced at
  // once, so the new command file must already be open.
  std::ofstream& sort = *entreePrinc->Commande_pointInfo();
  const bool bloc = Ouvre_bloc("\n definition de constante(s) utilisateur (defaut 0 c-a-d non) : 1 (c-a-d oui) ?  ");
  // Written before the answer is looked at, because the head is needed with or without constants.
  // The question comes earlier still, so fin_prog at that point leaves the head unwritten.
  Banniere::Sortie_banniere(sort);
  ParaGlob::Sortie_Version(sort);
  sort << "\n \n"
       << "\n#######################################################################"
       << "\n#                       fichier de commande                           #"
       << "\n \n \n"
       << "#     --- commentaire sur l'objet du travail ???"
       << "\n \n \n"
       << std::endl;
  if (!bloc)
    return;
  try
  {
    sort << "\n#------------------------------------------------------------------"
         << "\n Constantes_utilisateurs_ ";
    for (;;)
    {
      std::cout << "\n nom de la variable ? (ou f ou 0 (defaut)) ";
      // An empty line counts as f and closes the block; as a result f and 0 cannot be used as
      // names of constants.
      const std::string nom = Mot(lect_return_defaut(false, "f"), "f");
      if (nom == "f" || nom == "0")
        break;
      std::cout << "\n valeur ? ";
      const double val = lect_double();
      std::cout << "\n constante lue : " << "C__" << nom << "  " << val;
      // The name k with the value 3.5 gives the line "double_ C__k  3.5". Nothing is added to the
      // store: constants go to the file only, unlike the variables, which Garde also keeps.
      sort << "\n  double_ " << "C__" << nom << "  " << val << std::flush;
    }
    sort << "\n fin_Constantes_utilisateurs_  \n" << std::flush;
  }
  catch (...)
  {
    // Has to precede the error message: catch (...) also receives the stop asked for by the user,
    // which would otherwise be reported as a failure in the definition of the constants.
    RelanceSiSortie(false);  // a final stop goes on
    KV_ARRET("\n *** erreur en definition des constantes utilisateurs ! stop ");
  }
}

void VariablesExporter::Info_commande_VariablesUtilisateur(UtilLecture* entreePrinc)
{
  std::ofstream& sort = *entreePrinc->Commande_pointInfo();
  // Returning here leaves no trace in the file: the opening keyword is written only after a yes,
  // so an empty block is not produced by a refusal.
  if (!Ouvre_bloc("\n definition de variable(s) utilisateur (defaut 0 c-a-d non) : 1 (c-a-d oui) ?  "))
    return;
  const bool fr = ParaGlob::Francais();
  try
  {
    sort << "\n#------------------------------------------------------------------"
         << "\n Variables_utilisateurs_ ";
    for (;;)
    {
      std::cout << "\n ddl aux noeuds                       -> rep : noe ?"
                << "\n ddl etendu aux noeuds                -> rep : net ?"
                << "\n grandeur particuliere aux noeuds     -> rep : nop ?"
                << "\n grandeurs generique aux elements     -> rep : ele "
                << "\n grandeurs particulieres aux elements -> rep : elp "
                << "\n grandeurs tensorielles aux elements  -> rep : elt "
                << "\n grandeurs aux faces d'elements       -> rep : elF "
                << "\n grandeurs aux aretes d'elements      -> rep : elA "
                << "\n une composante de grandeur globale   -> rep : cgl "
                << "\n  pour arreter les questions (defaut) -> rep : fin (ou f) "
                << (fr ? "\n reponse ? " : "\n answer ? ");
      const std::string rep = lect_return_defaut(false, "f");
      std::cout << " rep lue: " << rep << " ";
      // Only the closing words ignore case. The kinds are compared with the answer as typed, since
      // elF and elA are spelled with a capital.
      const std::string min = Minuscules(rep);
      if (min == "fin" || min == "f")
        break;
      // the name is asked among the fields; the end of the console input abandons the record
      // and the block is closed
      bool abandon = false;
      // Sets abandon as a side effect, so each branch tests it right after the call, before any
      // further question and before Garde; otherwise a record without a name would be written.
      auto nom = [&](bool relais) {
        const std::string n = relais ? Lect_interactive_nom_var_relais() : Lect_interactive_nom_var();
        abandon = n.empty();
        return n;
      };
      if (rep == "noe")
      {
        const std::string mail = NomMaillage();
        const Ddl_enum_etendu ddl(Champ("\n ddl (defaut X1) ? ", "X1"));
        std::cout << " ddl lu: " << ddl;
        const std::string ref = NomReference(true);
        const std::string var = nom(false);
        // The tests form an if chain and not a switch, so break leaves the question loop itself;
        // the closing keyword below is still written and the file keeps a complete block.
        if (abandon) break;
        const Enum_dure t = Temps();
        Garde(sort, list_noeud_type_ddl, Ddl_a_un_noeud(ddl, ref, mail, var, t));
      }
      else if (rep == "net")
      {
        const std::string mail = NomMaillage();
        const Ddl_enum_etendu ddl(Champ("\n ddl etendu (defaut Masse_diago_noeud) ? ", "Masse_diago_noeud"));
        std::cout << " ddl etendu lu: " << ddl;
        const std::string ref = NomReference(true);
        const std::string var = nom(false);
        if (abandon) break;
        Garde(sort, list_noeud_type_ddlEtendu, Ddl_etendu_a_un_noeud(ddl, ref, mail, var));
      }
      else if (rep == "nop")
      {
        const std::string mail = NomMaillage();
        const TypeQuelconque_enum_etendu q =
            Grandeur("\n grandeur (defaut POSITION_GEOMETRIQUE) ? ", "POSITION_GEOMETRIQUE");
        const std::string ref = NomReference(true);
        const std::string var = nom(false);
        if (abandon) break;
        const int num = Composante();
        Garde(sort, list_noeud_type_quelconque, Quelconque_a_un_noeud(q, ref, mail, var, num));
      }
      else if (rep == "ele")
      {
        const std::string mail = NomMaillage();
        const Ddl_enum_etendu ddl(Champ("\n grandeur (defaut SIG11) ? ", "SIG11"));
        std::cout << " ddl lu: " << ddl;
        const std::string ref = NomReference(false);
        const std::string var = nom(false);
        if (abandon) break;
        const Enum_dure t = Temps();
        const int pti = Pti(false);
        const int abs = Absolu();
        Garde(sort, list_element_type_ddl, Ddl_a_un_element(ddl, t, pti, abs, ref, mail, var));
      }
      else if (rep == "elp" || rep == "elt")
      {
        const std::string mail = NomMaillage();
        // elp and elt ask the same fields and differ in the default quantity and in the record
        // type, hence the second test on rep when the record is kept.
        const TypeQuelconque_enum_etendu q =
            rep == "elp" ? Grandeur("\n grandeur (defaut POSITION_GEOMETRIQUE) ? ", "POSITION_GEOMETRIQUE")
                         : Grandeur("\n grandeur (defaut DEF_PRINCIPALES) ? ", "DEF_PRINCIPALES");
        const std::string ref = NomReference(false);
        const std::string var = nom(false);
        if (abandon) break;
        const int num = Composante();
        const int pti = Pti(false);
        const int abs = Absolu();
        if (rep == "elp")
          Garde(sort, list_element_type_particulier, TypeParticulier_a_un_element(q, num, pti, abs, ref, mail, var));
        else
          Garde(sort, list_element_type_evoluee, TypeEvoluee_a_un_element(q, num, pti, abs, ref, mail, var));
      }
      else if (rep == "elF" || rep == "elA")
      {
        const bool face = rep == "elF";
        const std::string mail = NomMaillage();
        const TypeQuelconque_enum_etendu q =
            face ? Grandeur("\n grandeur (defaut NN_SURF_t0) ? ", "NN_SURF_t0")
                 : Grandeur("\n grandeur (defaut POSITION_GEOMETRIQUE) ? ", "POSITION_GEOMETRIQUE");
        // The number is asked before the name, yet the constructor takes it first and the
        // component later: the order of the questions is independent of the order of the
        // arguments.
        const int fa = face ? Entier("\n numero de la face relativement a l'element (defaut 1) ? ", " val lue: ")
                            : Entier("\n numero de l'arete relativement a l'element (defaut 1) ? ", " val lue: ");
        const std::string ref = NomReference(false);
        const std::string var = nom(false);
        if (abandon) break;
        const int num = Composante();
        const int pti = Pti(true);
        const int abs = Absolu();
        if (face)
          Garde(sort, list_face_element_type_quelc, TypeQuelc_face_a_un_element(fa, q, num, pti, abs, ref, mail, var));
        else
          Garde(sort, list_arete_element_type_quelc,
                TypeQuelc_arete_a_un_element(fa, q, num, pti, abs, ref, mail, var));
      }
      else if (rep == "cgl")
      {
        const std::string glob = Champ("\n grandeur globale (defaut statistique_N_tout_ddl_etendu_X1) ? ",
                                       "statistique_N_tout_ddl_etendu_X1");
        std::cout << " lu: " << glob;
        const std::string var = nom(true);
        if (abandon) break;
        const int indice = Entier("\n le num de la composante ( defaut 1) ?", " val lue: ");
        Garde(sort, list_var_glob_sur_grandeur_globale, TypeQuelc_Une_composante_Grandeur_globale(var, glob, indice));
      }
      else
        std::cout << (fr ? "\n choix non valide, recommencez !" : "\n the choice is not valide, starts again ! ");
    }
    // Reached after a normal end as well as after an abandoned record; the block is therefore
    // closed in both cases, with the records already kept inside it.
    sort << "\n fin_Variables_utilisateurs_  \n" << std::flush;
  }
  catch (...)
  {
    RelanceSiSortie(false);  // a final stop goes on
    KV_ARRET("\n *** erreur en definition des Variables utilisateurs ! stop ");
  }
}

std::string VariablesExporter::Lect_interactive_nom_var() { return Lect_interactive_nom("V__"); }

std::string VariablesExporter::Lect_interactive_nom_var_relais() { return Lect_interactive_nom("VR_"); }

// Returns a name that is prefixed and unused, or an empty string when the input is closed. The
// caller has to test for the empty case.
std::string VariablesExporter::Lect_interactive_nom(const std::string& prefixe)
{
  std::string nom;
  while (nom.empty())
  {
    std::cout << "\n nom_utilisateur de la grandeur ? ";
    nom = Mot(lect_return_defaut(false, ""), "");
    if (nom.empty())
    {
      std::cout << "\n vous devez donner un nom !! ";
      // Tested only when no name was obtained, so a last name typed just before the end of the
      // input is still accepted.
      if (std::cin.eof())
        return nom;  // no answer will come
      continue;
    }
    // With V__, "abc" becomes "V__abc" and "V__abc" stays as it is. A name shorter than the prefix
    // simply differs from it and is prefixed as well.
    if (nom.compare(0, prefixe.size(), prefixe) != 0)
      nom = prefixe + nom;
    // Checked after the prefix is added, because the stored names carry it: a second "abc" is
    // compared as "V__abc". With false the run goes on, and clearing the name makes the loop ask
    // again.
    if (!VerifNomVariable(nom, false))
    {
      std::cout << "\n ce nom de variable existe deja ! donner un autre ";
      nom.clear();
    }
  }
  std::cout << " nom lu: " << nom;
  return nom;
}
