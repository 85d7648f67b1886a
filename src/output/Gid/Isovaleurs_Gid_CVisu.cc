// Iso-value order of the GiD output: its block of the .CVisu file.
#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>

#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "mesh/LesMaillages.h"
#include "output/ChoixGrandeursIso.h"
#include "output/Gid/Isovaleurs_Gid.h"

namespace
{
// The writer below has these two keywords as literal text in its output, so a change here must be
// made there as well, or a written block could not be read back.
const char* const kDebutIsoGid = "debut_isovaleur_Gid";
const char* const kFinIsoGid = "fin_isovaleur_Gid";
// Upper bound on the words read in one list, which keeps the reading loop finite whatever the
// record holds.
const long kNbMotsMaxIsoGid = 1000000;

// A failure inside the block: its message is printed by the catcher.
struct ErrBlocIsoGid
{
};

// Next word of the current record; a record that ends before its closing keyword is a
// failure.
std::string MotIsoGid(UtilLecture& ent)
{
  // Words come from the stream of the current record only, so a list has to be closed on the
  // record where it was opened. The exception is caught in Lecture_parametres_OrdreVisu, which
  // restores the previous choices.
  std::string mot;
  if (!(*ent.flot_donnee_CVisu >> mot))
    throw ErrBlocIsoGid();
  return mot;
}

// A name that no quantity has is passed over with a warning; the others are kept.
void InconnuIsoGid(const UtilLecture& ent, const char* genre, const std::string& nom)
{
  // Only a message: the caller skips the name and goes on with the next word.
  std::cout << "\n erreur en lecture du fichier .CVisu (ligne " << ent.Num_ligne_CVisu() << "), bloc "
            << kDebutIsoGid << " : " << genre << " ( " << nom << " ) n'existe pas,"
            << " on n'en tient pas compte, on garde les autres ";
}

// True when the record ends the manager's block or the file.
bool FinEnglobanteIsoGid(const std::string& ligne)
{
  // The first keyword is searched as a prefix, so whatever follows "fin_visualisation_" is
  // accepted.
  return ligne.find("fin_visualisation_") != std::string::npos ||
         ligne.find("fin_fichier_commande_visu") != std::string::npos;
}
}  // namespace

const char* Isovaleurs_Gid::Mot_debut_CVisu() const { return kDebutIsoGid; }

// The layout is the one LectureBloc expects: general parameters, transfer flag, then for each mesh
// its number and six lists in a fixed order. A list with nothing chosen is still written, with its
// two keywords, and reading it back empties the choice.
void Isovaleurs_Gid::Ecriture_parametres_OrdreVisu(UtilLecture& entreePrinc)
{
  std::ostream& sort = *entreePrinc.Sort_CommandeVisu();
  sort << "\n #  ----------------------------- definition des parametres pour les isovaleurs : ---------------- "
       << "\n debut_isovaleur_Gid         # mot cle de debut des parametres pour les isovaleurs";
  Ecrit_para_OrdreVisu_general(entreePrinc);
  // A bool goes out as 0 or 1 as long as the stream is not in boolalpha mode, and these are the
  // two values the reader accepts.
  sort << "\n transfert_aux_noeuds " << transfert_aux_noeuds
       << " # =1 indique que toutes les valeurs definis aux pt d'integ sont transferees"
       << " \n #  egalement aux noeuds, =0 pas de transfert aux noeuds";
  const int n = tabnoeud_type_ddl_retenu.Taille();
  for (int m = 1; m <= n; ++m)
  {
    // The mesh number stands on a record of its own, with only a comment behind it: the reader
    // refuses a second word there.
    sort << "\n " << m << " # le numero de maillage"
         << "\n #   tableau de (ddl + choix_var) aux noeuds a visualiser, un par maillage"
         << "\n #   choix_var (=1 ou 0)  indique si oui ou non il s'agit de la variation "
         << "\n debut_tableau_ddl_aux_noeuds ";
    // An iterator into the flags is taken only when this mesh has a flag list; avec_var keeps the
    // default-made iterator from being compared or dereferenced.
    auto iv = (choix_var_ddl.Taille() >= m) ? choix_var_ddl(m).begin() : List_io<bool>::iterator();
    const bool avec_var = choix_var_ddl.Taille() >= m;
    for (const Ddl_enum_etendu& d : tabnoeud_type_ddl_retenu(m))
    {
      // A dof without a flag is written with 0. Two dofs A and B with the single flag 1 give "A 1
      // B 0", which keeps the name and flag pairs the reader needs.
      bool v = false;
      if (avec_var && iv != choix_var_ddl(m).end())
        v = *iv++;
      sort << d << " " << v << " ";
    }
    sort << " fin_tableau_ddl_aux_noeuds "
         << "\n #   tableau des ddl_etendu  aux noeuds a visualiser, un par maillage"
         << "\n debut_tableau_ddl_etendu_aux_noeuds ";
    for (const Ddl_enum_etendu& d : tabnoeud_type_ddlEtendu_retenu(m))
      sort << d << " ";
    sort << " fin_tableau_ddl_etendu_aux_noeuds "
         << "\n #   tableau de grandeurs evoluees  aux noeuds a visualiser, un par maillage"
         << "\n deb_list_GrandEvoluee_noeud ";
    // Only the full name is stored; the reader finds the quantity again by that name in its
    // available lists.
    for (const TypeQuelconque& q : tabnoeud_evoluee_retenue(m))
      sort << q.EnuTypeQuelconque().NomPlein() << " ";
    sort << " fin_list_GrandEvoluee_noeud "
         << "\n #   tableau de ddl aux elements a visualiser, un par maillage"
         << "\n debut_tableau_ddl_aux_elements ";
    for (const Ddl_enum_etendu& d : tabelement_type_ddl_retenu(m))
      sort << d << " ";
    sort << " fin_tableau_ddl_aux_elements "
         << "\n #   tableau de grandeurs evoluees  aux elements a visualiser, un par maillage"
         << "\n deb_list_GrandEvoluee_element ";
    for (const TypeQuelconque& q : tabelement_evoluee_retenue(m))
      sort << q.EnuTypeQuelconque().NomPlein() << " ";
    sort << " fin_list_GrandEvoluee_element "
         << "\n #   tableau de grandeurs particulieres  aux elements a visualiser, un par maillage"
         << "\n deb_list_GrandParticuliere_element ";
    for (const TypeQuelconque& q : tabelement_particulier_retenu(m))
      sort << q.EnuTypeQuelconque().NomPlein() << " ";
    sort << " fin_list_GrandParticuliere_element ";
  }
  sort << "\n fin_isovaleur_Gid         # mot cle de fin des parametres pour les isovaleurs \n";
}

// The chosen lists are changed directly as the words come in, so a throw can leave them half read;
// the caller holds the copies that undo this. On a normal end the record after the closing keyword
// is the current one.
void Isovaleurs_Gid::LectureBloc(UtilLecture& ent)
{
  Lect_para_OrdreVisu_general(ent);
  // The transfer record is optional: when it is absent, the flag keeps its present value.
  if (ent.ligne_filtree_CVisu.find("transfert_aux_noeuds") != std::string::npos)
  {
    std::string mot, val;
    *ent.flot_donnee_CVisu >> mot >> val;
    // The search above finds the keyword anywhere in the record, so its place as first word is
    // checked here, and a value such as "2" is refused.
    if (mot != "transfert_aux_noeuds" || (val != "0" && val != "1"))
      throw ErrBlocIsoGid();
    transfert_aux_noeuds = (val == "1");
    ent.NouvelleDonneeCVisu();
  }
  // Without meshes n is 0, and any mesh number in the block is then refused.
  const int n = (lesMail != nullptr) ? lesMail->NbMaillage() : 0;
  while (ent.ligne_filtree_CVisu.find(kFinIsoGid) == std::string::npos)
  {
    if (FinEnglobanteIsoGid(ent.ligne_filtree_CVisu))
    {
      // the end of the manager's block or of the file ends this one too, left to the caller
      std::cout << "\n **** warning: bloc debut_isovaleur_Gid sans le mot cle fin_isovaleur_Gid";
      // The current record is not passed, so the caller still finds the keyword that ends its own
      // block.
      return;
    }
    // The record must hold one integer and nothing else: "2" is accepted, "2 x" and "x" both
    // throw.
    std::istringstream s(ent.ligne_filtree_CVisu);
    int m = 0;
    std::string reste;
    if (!(s >> m) || (s >> reste))
      throw ErrBlocIsoGid();
    // a mesh number outside 1..n is refused before any table is indexed with it
    if (m < 1 || m > n)
    {
      std::cout << "\n erreur, le numero de maillage est " << (m < 1 ? "trop petit" : "trop grand")
                << " !! nombre lu " << m << " alors que nb_maillage enregistre: " << n
                << "\n Isovaleurs_Gid::Lecture_parametres_OrdreVisu(... ";
      throw ErrBlocIsoGid();
    }
    ent.NouvelleDonneeCVisu();
    struct Liste
    {
      const char* debut;
      const char* fin;
    };
    // The lists are tried once each, in this order. One that is missing is passed over, but one
    // out of place is an error: if the fourth list comes before the first, the fourth is read, the
    // first then matches none of the remaining entries, and the outer loop fails to read it as a
    // mesh number.
    static const Liste listes[6] = {{"debut_tableau_ddl_aux_noeuds", "fin_tableau_ddl_aux_noeuds"},
                                    {"debut_tableau_ddl_etendu_aux_noeuds", "fin_tableau_ddl_etendu_aux_noeuds"},
                                    {"deb_list_GrandEvoluee_noeud", "fin_list_GrandEvoluee_noeud"},
                                    {"debut_tableau_ddl_aux_elements", "fin_tableau_ddl_aux_elements"},
                                    {"deb_list_GrandEvoluee_element", "fin_list_GrandEvoluee_element"},
                                    {"deb_list_GrandParticuliere_element", "fin_list_GrandParticuliere_element"}};
    for (int l = 0; l < 6; ++l)
    {
      const std::string& ligne = ent.ligne_filtree_CVisu;
      // A list absent from the file leaves the choice of this mesh as it was.
      if (ligne.find(listes[l].debut) == std::string::npos)
        continue;
      // Reading the word also takes the opening keyword off the stream, so the loop below starts
      // at the first name.
      if (MotIsoGid(ent) != listes[l].debut)
        throw ErrBlocIsoGid();
      // Compares identities, not values, and returns the address of the entry inside the list, or
      // null when there is none.
      auto cherche = [](const List_io<TypeQuelconque>& li, const TypeQuelconque_enum_etendu& id) {
        for (const TypeQuelconque& q : li)
          if (q.EnuTypeQuelconque() == id)
            return &q;
        return static_cast<const TypeQuelconque*>(nullptr);
      };
      // A list present in the file replaces the earlier choice instead of adding to it. The dofs
      // and their variation flags are emptied together, as they are matched by position.
      switch (l)
      {
        case 0: tabnoeud_type_ddl_retenu(m).clear(); choix_var_ddl(m).clear(); break;
        case 1: tabnoeud_type_ddlEtendu_retenu(m).clear(); break;
        case 2: tabnoeud_evoluee_retenue(m).clear(); break;
        case 3: tabelement_type_ddl_retenu(m).clear(); break;
        case 4: tabelement_evoluee_retenue(m).clear(); break;
        default: tabelement_particulier_retenu(m).clear(); break;
      }
      // Three ways out: the closing keyword ends the list, while the end of the record or too many
      // words throws.
      for (long nb = 0;; ++nb)
      {
        if (nb >= kNbMotsMaxIsoGid)
          throw ErrBlocIsoGid();
        const std::string nom = MotIsoGid(ent);
        if (nom == listes[l].fin)
          break;
        // Lists 0, 1 and 3 hold dof names; 2, 4 and 5 hold typed quantities, handled further down.
        if (l == 0 || l == 1 || l == 3)
        {
          // The name is checked before a Ddl_enum_etendu is built from it.
          const bool existe = Ddl_enum_etendu::VerifExistence(nom);
          if (!existe)
            InconnuIsoGid(ent, "le ddl", nom);
          if (l == 0)
          {
            // the flag is 0 or 1 as in the Gmsh order; any other word makes the order
            // unreadable, which stops a run that writes during the calculation
            const std::string v = MotIsoGid(ent);
            if (v != "0" && v != "1")
            {
              std::cout << "\n erreur en lecture du fichier .CVisu (ligne " << ent.Num_ligne_CVisu() << "), bloc "
                        << kDebutIsoGid << " : pour choix_var on attendait 0 ou 1 et on a lu ( " << v << " ) ";
              ent.Erreur_ordre_CVisu(kDebutIsoGid);
              throw ErrBlocIsoGid();
            }
            // The unknown dof is dropped only now, after its flag has been read. In "X 1 Y 0" with
            // X unknown, the 1 goes with X and the next name read is Y; skipping earlier would
            // have taken the 1 for a name.
            if (!existe)
              continue;
            tabnoeud_type_ddl_retenu(m).push_back(Ddl_enum_etendu(nom));
            // Pushed right after the dof, so that the two lists keep the same length and order.
            choix_var_ddl(m).push_back(v == "1");
            continue;
          }
          if (!existe)
            continue;
          const Ddl_enum_etendu d(nom);
          // Applies to the scalars of the integration points alone; dofs at the nodes are accepted
          // whatever the dimension.
          if (l == 3 && !ChoixGrandeursIso::ComposanteDeLaDimension(d, ParaGlob::Dimension()))
          {
            std::cout << "\n erreur en lecture du fichier .CVisu (ligne " << ent.Num_ligne_CVisu() << "), bloc "
                      << kDebutIsoGid << " : le ddl ( " << nom << " ) n'existe pas en dimension "
                      << ParaGlob::Dimension() << ", on n'en tient pas compte, on garde les autres ";
            continue;
          }
          if (l == 1)
          {
            List_io<Ddl_enum_etendu>& li = tabnoeud_type_ddlEtendu_retenu(m);
            // An extended dof named twice in the record is kept once.
            if (std::find(li.begin(), li.end(), d) == li.end())
              li.push_back(d);
          }
          else
            tabelement_type_ddl_retenu(m).push_back(d);
          continue;
        }
        if (!TypeQuelconque_enum_etendu::VerifExistence(nom))
        {
          InconnuIsoGid(ent, "la grandeur", nom);
          continue;
        }
        const TypeQuelconque_enum_etendu id = TypeQuelconque_enum_etendu::RecupTypeQuelconque_enum_etendu(nom);
        if (l == 2)
        {
          List_io<TypeQuelconque>& li = tabnoeud_evoluee_retenue(m);
          // A repeated name is passed over, so the first occurrence fixes the place in the list.
          if (cherche(li, id) != nullptr)
            continue;
          // What is pushed is a copy of the entry found, not something built from the name. The
          // quantities of this mesh are searched first, then the global ones, so the mesh's own
          // entry wins when both have it. A known name that neither list holds is left out without
          // a message.
          if (const TypeQuelconque* q = cherche(tabnoeud_evoluee(m), id))
            li.push_back(*q);
          else if (const TypeQuelconque* g = cherche(list_grandeurs_globales, id))
            li.push_back(*g);
        }
        else
        {
          // Point quantities are looked up only in the available list of the same mesh and family;
          // the global quantities are not searched.
          const List_io<TypeQuelconque>& dispo = (l == 4) ? tabelement_evoluee(m) : tabelement_particulier(m);
          List_io<TypeQuelconque>& li = (l == 4) ? tabelement_evoluee_retenue(m) : tabelement_particulier_retenu(m);
          if (const TypeQuelconque* q = cherche(dispo, id))
            if (cherche(li, id) == nullptr)
              li.push_back(*q);
        }
      }
      // Moves on only after a list was read, so the next entry of the table is compared with a new
      // record.
      ent.NouvelleDonneeCVisu();
    }
  }
  ent.NouvelleDonneeCVisu();
}

// The tables are sized, the choices copied, the block read, and on a failure the copies put back
// and the rest of the block skipped. The checks and closing sequence at the end also run when the
// current record does not open this block.
void Isovaleurs_Gid::Lecture_parametres_OrdreVisu(UtilLecture& entreePrinc)
{
  if (entreePrinc.ligne_filtree_CVisu.find(kDebutIsoGid) != std::string::npos)
  {
    // the tables are sized before any reading, so that a mesh number can index them
    const int n = (lesMail != nullptr) ? lesMail->NbMaillage() : 0;
    // The tables only grow here, so choices already held for the first meshes are kept.
    if (tabnoeud_type_ddl_retenu.Taille() < n)
    {
      tabnoeud_type_ddl_retenu.Change_taille(n);
      tabnoeud_type_ddlEtendu_retenu.Change_taille(n);
      tabnoeud_evoluee_retenue.Change_taille(n);
      tabelement_type_ddl_retenu.Change_taille(n);
      tabelement_evoluee_retenue.Change_taille(n);
      tabelement_particulier_retenu.Change_taille(n);
    }
    if (choix_var_ddl.Taille() < n)
      choix_var_ddl.Change_taille(n);
    // The available lists are indexed by mesh number during the reading as well; an entry added
    // here is empty, so no quantity is found in it.
    for (Tableau<List_io<TypeQuelconque> >* t : {&tabnoeud_evoluee, &tabelement_evoluee, &tabelement_particulier})
      if (t->Taille() < n)
        t->Change_taille(n);
    const auto s1 = tabnoeud_type_ddl_retenu;
    const auto s2 = choix_var_ddl;
    const auto s3 = tabnoeud_type_ddlEtendu_retenu;
    const auto s4 = tabnoeud_evoluee_retenue;
    const auto s5 = tabelement_type_ddl_retenu;
    const auto s6 = tabelement_evoluee_retenue;
    const auto s7 = tabelement_particulier_retenu;
    const bool s9 = transfert_aux_noeuds;
    try
    {
      std::string mot;
      *entreePrinc.flot_donnee_CVisu >> mot;
      // The test above accepts the keyword anywhere in the record; here it must come first,
      // otherwise the block is not read and the choices do not change.
      if (mot != kDebutIsoGid)
        std::cout << "\n Erreur en lecture des parametres pour les isovaleurs a partir d'un fichier .CVisu,"
                  << " le premier enregistrement doit etre le mot clef: debut_isovaleur_Gid "
                  << " on ne tiens pas compte  des parametres fournis !! ";
      else
        LectureBloc(entreePrinc);
    }
    catch (...)
    {
      RelanceSiSortie(false);
      std::cout << "\n Erreur en lecture des parametres pour les isovaleurs a partir d'un fichier .CVisu,"
                << " on ne tiens pas compte  des parametres fournis !! ";
      // Everything goes back together: if mesh 1 was read correctly and mesh 2 failed, the new
      // choices of mesh 1 are dropped too. This also keeps dofs and variation flags matched when
      // the failure fell between them.
      tabnoeud_type_ddl_retenu = s1;
      choix_var_ddl = s2;
      tabnoeud_type_ddlEtendu_retenu = s3;
      tabnoeud_evoluee_retenue = s4;
      tabelement_type_ddl_retenu = s5;
      tabelement_evoluee_retenue = s6;
      tabelement_particulier_retenu = s7;
      transfert_aux_noeuds = s9;
      if (ParaGlob::NiveauImpression() > 3)
        std::cout << "\n Isovaleurs_Gid::Lecture_parametres_OrdreVisu(..";
      // the rest of the block is passed, up to its end keyword
      try
      {
        // The skipping stops at this block's closing keyword or at one that ends the enclosing
        // block or the file, so records belonging to others are not swallowed.
        while (entreePrinc.ligne_filtree_CVisu.find(kFinIsoGid) == std::string::npos &&
               !FinEnglobanteIsoGid(entreePrinc.ligne_filtree_CVisu))
          entreePrinc.NouvelleDonneeCVisu();
        // Only the block's own closing keyword is passed; an enclosing one is left current for the
        // caller, as after a normal reading.
        if (entreePrinc.ligne_filtree_CVisu.find(kFinIsoGid) != std::string::npos)
          entreePrinc.NouvelleDonneeCVisu();
      }
      catch (...)
      {
        // A failure while skipping is not reported here: unless this call throws, the method
        // continues with the choices restored above.
        RelanceSiSortie(false);
      }
    }
  }
  // Placed after the reading and any restoring, so it sees the lists that will really be used, and
  // only for an active order with meshes.
  if (actif && lesMail != nullptr)
    Refuse_vues_aux_points(*lesMail, tabelement_type_ddl_retenu, tabelement_evoluee_retenue,
                           tabelement_particulier_retenu, "GiD");
  Sequence_de_fermeture();
}
