// Restart record of a contact element: its state at t, its boundaries.

#include <algorithm>
#include <iostream>
#include <string>

#include "boundary/ElFrontiere.h"
#include "boundary/Front.h"
#include "contact/ElContact.h"
#include "frame/Sortie.h"
#include "frame/Util_chaines.h"
#include "nodes/Noeud.h"

namespace
{
[[noreturn]] void Enregistrement_abime(const std::string& attendu, const std::string& lu)
{
  std::cout << "\n erreur dans la lecture d'un element de contact, on attendait : " << attendu
            << " alors que l'on a lue : " << lu << "\n ElContact::Lec_base_info_ElContact(..." << std::endl;
  Sortie(1);
}

// A count read from the stream, checked within [0, maxi] before anything is sized.
int Lit_taille(std::istream& ent, const char* etiquette, int maxi)
{
  // an empty label: the count alone
  if (*etiquette != '\0')
  {
    std::string mot;
    ent >> mot;
    if (mot != etiquette)
      Enregistrement_abime(etiquette, mot);
  }
  long n = -1;
  ent >> n;
  if (!ent || n < 0 || n > maxi)
  {
    std::cout << "\n erreur dans la lecture d'un element de contact, la taille lue " << n
              << " n'est pas acceptable (maxi " << maxi << ")"
              << "\n ElContact::Lec_base_info_ElContact(..." << std::endl;
    Sortie(1);
  }
  return static_cast<int>(n);
}

void Lit_mot(std::istream& ent, const char* attendu)
{
  std::string mot;
  ent >> mot;
  if (mot != attendu)
    Enregistrement_abime(attendu, mot);
}

// "Coordonnee dim= d x1 .. xd", d at most 3.
void Lit_point(std::istream& ent, Coordonnee& X)
{
  Lit_mot(ent, "Coordonnee");
  const int d = Lit_taille(ent, "dim=", 3);
  Coordonnee Y(d);
  for (int k = 1; k <= d; ++k) ent >> Y(k);
  X = Y;
}
}  // namespace

void ElContact::Ecri_base_info_ElContact(std::ostream& sort) const
{
  sort << "\n Elcontact: "
       << " actif= " << actif << " Mtdt= " << Mt << " ener_frot= " << energie_frottement
       << " ener_penal= " << energie_penalisation << " penalisation= " << penalisation_t
       << " penalisation_tangentielle= " << penalisation_tangentielle_t << "\n num_zone_contact= " << num_zone_contact
       << " cas_collant= " << (cas_collant ? 1 : 0) << " phi_theta_0= " << phi_theta_0
       << "\n F_cont= " << force_contact << " F_facette= " << tabForce_cont << " norme_F_N= " << F_N_max
       << " norme_F_T= " << F_T_max << "\n gap= " << gap_t << " nb_decol= " << nb_decol_t << " nb_pene= " << nb_pene_t
       << " dep_T_t= " << dep_T_t << " mult_pene_t= " << mult_pene_t << " mult_tang_t= " << mult_tang_t
       << " type_traj= " << type_trajectoire_t << "\n normale: " << N << " dep_tangentiel: " << dep_tangentiel << " ";
  elfront->Ecriture_base_info_front(sort);
  if (elfront_initiale == nullptr || elfront_initiale->MemeOrigine(*elfront))
    sort << "\n front_initiale 1 ";
  else
  {
    sort << "\n front_initiale 0";
    elfront_initiale->Ecriture_base_info_front(sort);
  }
  // what the next increment starts from besides: the release rule's energies, whether the
  // force of t was applied, the rings of the moving averages of the slave position and of
  // the penalty
  sort << "\n etat_t: " << liberation.dissipe_t << " " << liberation.tangentielle_t << " "
       << (force_appliquee_t ? 1 : 0) << " positions_esclave= " << nb_positions_esclave_t << " "
       << indice_position_esclave_t << " " << positions_esclave.Taille();
  for (int k = 1; k <= positions_esclave.Taille(); ++k) sort << " " << positions_esclave(k);
  sort << " penalisations= " << indice_valeurs_penalisation << " " << valeurs_penalisation.Taille();
  for (int k = 1; k <= valeurs_penalisation.Taille(); ++k) sort << " " << valeurs_penalisation(k);
  // the contact point the next increment starts from: an explicit calculation follows the
  // contacts after committing the step, which moves it off that of t
  sort << " Mtdt_suivant= " << Mtdt << " ";
  // and the slave's position at t+dt when that following put it onto the face: the next
  // increment takes the boundary normals from it before it advances
  if (esclave_place_apres_validation && noeud->ExisteCoord2())
    sort << " X_esclave_tdt= " << *noeud->Coord2() << " ";
  // the box of the boundary as the element holds it (that of the search that made it or
  // last moved it), which bounds the iterations of the path's intersection with it
  sort << " boite_front= " << elfront->Encom_mini_FR() << " " << elfront->Encom_maxi_FR() << " ";
}

void ElContact::Lec_base_info_ElContact(std::istream& ent)
{
  // tables of the record are at most as long as the element's node table
  const int maxi = tabNoeud.Taille();
  Lit_mot(ent, "Elcontact:");
  Lit_mot(ent, "actif=");
  ent >> actif;
  Lit_mot(ent, "Mtdt=");
  Lit_point(ent, Mt);
  Lit_mot(ent, "ener_frot=");
  ent >> energie_frottement;
  Lit_mot(ent, "ener_penal=");
  ent >> energie_penalisation;
  Lit_mot(ent, "penalisation=");
  ent >> penalisation_t;
  Lit_mot(ent, "penalisation_tangentielle=");
  ent >> penalisation_tangentielle_t;
  penalisation = penalisation_t;
  penalisation_tangentielle = penalisation_tangentielle_t;
  Lit_mot(ent, "num_zone_contact=");
  ent >> num_zone_contact;
  Lit_mot(ent, "cas_collant=");
  int collant = 0;
  ent >> collant;
  cas_collant = collant != 0;
  Lit_mot(ent, "phi_theta_0=");
  Lit_mot(ent, "Vecteur");
  {
    const int n = Lit_taille(ent, "taille=", maxi);
    Vecteur v(n);
    for (int k = 1; k <= n; ++k) ent >> v(k);
    phi_theta_0 = v;
  }
  Lit_mot(ent, "F_cont=");
  Lit_point(ent, force_contact);
  Lit_mot(ent, "F_facette=");
  Lit_mot(ent, "Tableau");
  {
    const int n = Lit_taille(ent, ":taille=", maxi);
    tabForce_cont.Change_taille(n);
    for (int k = 1; k <= n; ++k) Lit_point(ent, tabForce_cont(k));
  }
  Lit_mot(ent, "norme_F_N=");
  ent >> F_N_max;
  Lit_mot(ent, "norme_F_T=");
  ent >> F_T_max;
  Lit_mot(ent, "gap=");
  ent >> gap_t;
  Lit_mot(ent, "nb_decol=");
  ent >> nb_decol_t;
  Lit_mot(ent, "nb_pene=");
  ent >> nb_pene_t;
  Lit_mot(ent, "dep_T_t=");
  ent >> dep_T_t;
  Lit_mot(ent, "mult_pene_t=");
  ent >> mult_pene_t;
  Lit_mot(ent, "mult_tang_t=");
  ent >> mult_tang_t;
  Lit_mot(ent, "type_traj=");
  ent >> type_trajectoire_t;
  Lit_mot(ent, "normale:");
  Lit_point(ent, N);
  Lit_mot(ent, "dep_tangentiel:");
  Lit_point(ent, dep_tangentiel);
  if (!ent)
    Enregistrement_abime("un nombre", "?");
  // the record is written at the end of an increment, where the forces of t+dt are those
  // of t that the next increment starts from
  force_contact_t = force_contact;
  tabForce_cont_t = tabForce_cont;
  F_N_max_t = F_N_max;
  F_T_max_t = F_T_max;
  Mtdt = Mt;
  point_de_t = Mt.Dimension() != 0;
  actif_t = actif;
  nb_decol_tdt = nb_decol_t;
  gap_tdt = gap_t;
  tangente_prec = Tangente_precedente{gap_t, false};
  dep_T_tdt = dep_T_t;
  nb_pene_tdt = nb_pene_t;
  mult_pene_tdt = mult_pene_t;
  mult_tang_tdt = mult_tang_t;
  type_trajectoire_tdt = type_trajectoire_t;
  elfront->Lecture_base_info_front(ent);
  // the projection read is that of t, which a roll back gives back
  elfront->Eleme()->Garde_projection();
  if (elfront_t != elfront)
    delete elfront_t;
  elfront_t = elfront;
  noeud_t = noeud;
  tabNoeud_t = tabNoeud;
  Lit_mot(ent, "front_initiale");
  int meme = 1;
  ent >> meme;
  if (meme == 0)
  {
    if (elfront_initiale == nullptr)
      elfront_initiale = new Front(*elfront);
    elfront_initiale->Lecture_base_info_front(ent);
  }
  Lecture_etat_t(ent);
}

void ElContact::Lecture_etat_t(std::istream& ent)
{
  // absent from older records: the next word is then that of the next element or the end
  // of the contact part, left to be read; a word that is the label misspelt stops the reading
  const std::streampos debut = ent.tellg();
  std::string mot;
  ent >> mot;
  if (ent && Mot_mal_ecrit(mot, "etat_t:"))
    Enregistrement_abime("etat_t:", mot);
  if (!ent || mot != "etat_t:")
  {
    ent.clear();
    ent.seekg(debut);
    return;
  }
  // the rings are at most as long as a moving average may be
  const int maxi = 100000;
  int applique = 1;
  ent >> liberation.dissipe_t >> liberation.tangentielle_t >> applique;
  force_appliquee_t = applique != 0;
  Lit_mot(ent, "positions_esclave=");
  ent >> nb_positions_esclave_t >> indice_position_esclave_t;
  {
    const int n = Lit_taille(ent, "", maxi);
    positions_esclave.Change_taille(n);
    for (int k = 1; k <= n; ++k) Lit_point(ent, positions_esclave(k));
  }
  Lit_mot(ent, "penalisations=");
  ent >> indice_valeurs_penalisation;
  {
    const int n = Lit_taille(ent, "", maxi);
    valeurs_penalisation.Change_taille(n);
    for (int k = 1; k <= n; ++k) ent >> valeurs_penalisation(k);
  }
  if (!ent || nb_positions_esclave_t < 0 || nb_positions_esclave_t > positions_esclave.Taille() ||
      indice_position_esclave_t < 1 || indice_position_esclave_t > std::max(positions_esclave.Taille(), 1) ||
      indice_valeurs_penalisation < 1 || indice_valeurs_penalisation > std::max(valeurs_penalisation.Taille(), 1))
    Enregistrement_abime("l'etat a t de l'element", "?");
  liberation.dissipe_tdt = liberation.dissipe_t;
  liberation.tangentielle_tdt = liberation.tangentielle_t;
  force_appliquee = force_appliquee_t;
  nb_positions_esclave_tdt = nb_positions_esclave_t;
  indice_position_esclave_tdt = indice_position_esclave_t;
  // absent from older records: the point of t is then the one the next increment starts from
  const std::streampos apres = ent.tellg();
  ent >> mot;
  if (ent && Mot_mal_ecrit(mot, "Mtdt_suivant="))
    Enregistrement_abime("Mtdt_suivant=", mot);
  if (!ent || mot != "Mtdt_suivant=")
  {
    ent.clear();
    ent.seekg(apres);
    return;
  }
  Lit_point(ent, Mtdt);
  if (!ent)
    Enregistrement_abime("le point de contact de l'increment suivant", "?");
  esclave_place_apres_validation = false;
  // absent from older records, each: the slave is then at t+dt where it is at t, and the
  // box of the boundary is the one computed on the geometry read
  for (;;)
  {
    const std::streampos avant = ent.tellg();
    ent >> mot;
    // a misspelt label of one of them stops the reading, naming it
    for (const char* etiquette : {"X_esclave_tdt=", "boite_front="})
      if (ent && Mot_mal_ecrit(mot, etiquette))
        Enregistrement_abime(etiquette, mot);
    if (ent && mot == "X_esclave_tdt=")
    {
      Coordonnee X;
      Lit_point(ent, X);
      if (!ent || !noeud->ExisteCoord2() || X.Dimension() != noeud->Coord2()->Dimension())
        Enregistrement_abime("la position a t+dt du noeud esclave", "?");
      noeud->Change_coord2(X);
      esclave_place_apres_validation = true;
    }
    else if (ent && mot == "boite_front=")
    {
      Coordonnee mini, maxi;
      Lit_point(ent, mini);
      Lit_point(ent, maxi);
      if (!ent || mini.Dimension() != elfront->Encom_mini_FR().Dimension() ||
          maxi.Dimension() != elfront->Encom_maxi_FR().Dimension())
        Enregistrement_abime("la boite d'encombrement de la frontiere", "?");
      elfront->Encom_mini_FR() = mini;
      elfront->Encom_maxi_FR() = maxi;
    }
    else
    {
      ent.clear();
      ent.seekg(avant);
      return;
    }
  }
}
