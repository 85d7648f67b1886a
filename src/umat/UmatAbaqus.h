#ifndef UMATABAQUS_H
#define UMATABAQUS_H

// The record of one constitutive evaluation in the Abaqus UMAT convention, and the binary
// exchange of such evaluations between two processes over two named pipes.
//
// The record holds the program's own objects (tensors in the convected frame, bases,
// coordinates, the material name) and a flat exchange block of 928 bytes laid out like the
// argument list of a UMAT routine (see Cable). A request is the block's bytes 384 to 927,
// a reply its bytes 0 to 479. The server (this program answering an outside code) reads
// requests on nom_tube_reception and writes replies on nom_tube_envoi; the client (a law
// of this program computed by an outside process) writes on nom_tube_reception and reads
// on nom_tube_envoi. Native byte order, IEEE doubles, 32-bit integers; every field is
// copied with memcpy at its fixed offset.

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>

#include "Resolin/Mat_pleine.h"
#include "containers/Tableau.h"
#include "geometry/BaseB.h"
#include "geometry/Coordonnee.h"
#include "geometry/CoordonneeB.h"
#include "frame/Tube_nomme.h"

class PtIntegMecaInterne;
class TenseurBB;
class TenseurHH;
class TenseurHHHH;

static_assert(sizeof(double) == 8, "the UMAT exchange carries 8-byte doubles");
static_assert(sizeof(std::int32_t) == 4, "the UMAT exchange carries 4-byte integers");

class UmatAbaqus
{
 public:
  // Offsets in the exchange block, in bytes, and sizes of the two messages.
  struct Cable
  {
    static constexpr std::size_t DDSDDT = 0;    // 6 doubles
    static constexpr std::size_t DRPLDE = 48;   // 6 doubles
    static constexpr std::size_t DDSDDE = 96;   // 36 doubles
    static constexpr std::size_t RPL = 384;
    static constexpr std::size_t STRESS = 392;  // 6 doubles
    static constexpr std::size_t SSE = 440;
    static constexpr std::size_t SPD = 448;
    static constexpr std::size_t SCD = 456;
    static constexpr std::size_t DRPLDT = 464;
    static constexpr std::size_t PNEWDT = 472;
    static constexpr std::size_t STRAN = 480;   // 6 doubles
    static constexpr std::size_t DSTRAN = 528;  // 6 doubles
    static constexpr std::size_t TIME = 576;    // 2 doubles
    static constexpr std::size_t DTIME = 592;
    static constexpr std::size_t TEMP = 600;
    static constexpr std::size_t DTEMP = 608;
    static constexpr std::size_t COORDS = 616;  // 3 doubles
    static constexpr std::size_t DROT = 640;    // 9 doubles
    static constexpr std::size_t CELENT = 712;
    static constexpr std::size_t DFGRD0 = 720;  // 9 doubles
    static constexpr std::size_t DFGRD1 = 792;  // 9 doubles
    static constexpr std::size_t NDI = 864;     // then 32-bit integers
    static constexpr std::size_t NSHR = 868;
    static constexpr std::size_t NTENS = 872;
    static constexpr std::size_t NSTATV = 876;
    static constexpr std::size_t NOEL = 880;
    static constexpr std::size_t NPT = 884;
    static constexpr std::size_t LAYER = 888;
    static constexpr std::size_t KSPT = 892;
    static constexpr std::size_t KSTEP = 896;
    static constexpr std::size_t KINC = 900;
    static constexpr std::size_t CMNAME = 904;  // 24 bytes of text
    static constexpr std::size_t TAILLE_NOM = 24;
    static constexpr std::size_t TAILLE_BLOC = 928;
    static constexpr std::size_t DEBUT_REQUETE = RPL;     // the request: bytes 384..927
    static constexpr std::size_t TAILLE_REQUETE = 544;
    static constexpr std::size_t DEBUT_REPONSE = 0;       // the reply: bytes 0..479
    static constexpr std::size_t TAILLE_REPONSE = 480;
  };
  static_assert(Cable::DRPLDE == Cable::DDSDDT + 6 * sizeof(double), "");
  static_assert(Cable::DDSDDE == Cable::DRPLDE + 6 * sizeof(double), "");
  static_assert(Cable::RPL == Cable::DDSDDE + 36 * sizeof(double), "");
  static_assert(Cable::STRESS == Cable::RPL + sizeof(double), "");
  static_assert(Cable::SSE == Cable::STRESS + 6 * sizeof(double), "");
  static_assert(Cable::PNEWDT == Cable::SSE + 4 * sizeof(double), "");
  static_assert(Cable::STRAN == Cable::PNEWDT + sizeof(double), "");
  static_assert(Cable::DSTRAN == Cable::STRAN + 6 * sizeof(double), "");
  static_assert(Cable::TIME == Cable::DSTRAN + 6 * sizeof(double), "");
  static_assert(Cable::DTIME == Cable::TIME + 2 * sizeof(double), "");
  static_assert(Cable::COORDS == Cable::DTEMP + sizeof(double), "");
  static_assert(Cable::DROT == Cable::COORDS + 3 * sizeof(double), "");
  static_assert(Cable::CELENT == Cable::DROT + 9 * sizeof(double), "");
  static_assert(Cable::DFGRD1 == Cable::DFGRD0 + 9 * sizeof(double), "");
  static_assert(Cable::NDI == Cable::DFGRD1 + 9 * sizeof(double), "");
  static_assert(Cable::KINC == Cable::NDI + 9 * sizeof(std::int32_t), "");
  static_assert(Cable::CMNAME == Cable::KINC + sizeof(std::int32_t), "");
  static_assert(Cable::TAILLE_BLOC == Cable::CMNAME + Cable::TAILLE_NOM, "");
  static_assert(Cable::DEBUT_REQUETE + Cable::TAILLE_REQUETE == Cable::TAILLE_BLOC, "");
  static_assert(Cable::TAILLE_REPONSE == Cable::STRAN, "");

  // Tensor indices (i, j) of each Voigt position.
  class ChangementIndex
  {
   public:
    ChangementIndex();   // 11, 22, 33, 12, 13, 23
    Tableau<int> idx_i, idx_j;
  };
  class ChangementIndexCP
  {
   public:
    ChangementIndexCP();  // 11, 22, 12
    Tableau<int> idx_i, idx_j;
  };
  static const ChangementIndex cdex;
  static const ChangementIndexCP cdexCP;

  // Space dimension d and tensor dimension e: the tensors have dimension min(d, e), the
  // position and the normals dimension d, the two bases min(d, e) vectors of dimension d.
  UmatAbaqus(int d, int e);
  // The copy owns copies of the tensors and of the block.
  UmatAbaqus(const UmatAbaqus& a);
  UmatAbaqus& operator=(const UmatAbaqus&) = delete;
  ~UmatAbaqus();

  void Change_nom_pipe_envoi(const std::string& nom);
  void Change_nom_pipe_reception(const std::string& nom);
  const std::string& Nom_pipe_envoi() const { return nom_tube_envoi; }
  const std::string& Nom_pipe_reception() const { return nom_tube_reception; }

  // The four transfers; with `sans_transfert` true nothing is copied nor moved (only the
  // traces). A failed transfer prints its reason and stops the run; a signal waiting for
  // the polling point is answered there first.
  // Server: reads a request; false when the client closed the pipe before the first byte
  // (end of the service).
  bool LectureDonneesUmat(bool sans_transfert, int niveau);
  // Server: writes the reply.
  void EcritureDonneesUmat(bool sans_transfert, int niveau);
  // Client: writes the request.
  void EcritureDonneesPourUmat(bool sans_transfert, int niveau);
  // Client: reads the reply.
  void LectureResultatUmat(bool sans_transfert, int niveau);
  // Client, at its end: when it has sent a request, opens the request pipe and closes it
  // without writing, so that a server waiting for the next request ends its service.
  // Never fails: with no server at the pipe nothing is done.
  void Fin_des_requetes();

  // The four copies between the record and the block (called by the transfers; public
  // so that they can be checked without pipes).
  void Copie_base_vers_evolue(int niveau);             // server, request to record
  void Copie_evolue_vers_base(int niveau);             // server, record to reply
  void Copie_evolue_vers_base_PourUmat(int niveau);    // client, record to request
  void Copie_base_vers_evolue_PourUmat(int niveau);    // client, reply to record

  // Resets the record before a client call.
  void Init_un(int ndi, int nshr);

  // The point's strain, strain increment and stress at t take those of the record.
  void Transfert_Umat_ptInteg_t(PtIntegMecaInterne& pt) const;
  // The point's stress at t+dt takes the record's stress.
  void Transfert_Umat_ptInteg_tdt(PtIntegMecaInterne& pt) const;
  // Dimension of the record's tensors.
  int Dim_tenseurs() const { return dim_tenseurs; }

  // True when every double the request carries is finite.
  bool Requete_finie() const;
  // True when every double the reply carries is finite.
  bool Reponse_finie() const;

  // Largest element and point numbers a request may carry (settable).
  static int nb_elem_maxi;
  static int nb_pt_integ_maxi;

  // The name with its non-printable bytes written \xHH.
  static std::string Nom_affichable(const std::string& nom);

  void Affiche(std::ostream& sort, int) const;
  void Ecriture_base_info(std::ostream& sort, int cas) const;
  void Lecture_base_info(std::istream& ent, int cas);

  // Raw access to the exchange block (tests, traces).
  const char* Bloc() const { return bloc; }
  char* Bloc() { return bloc; }
  double Double_bloc(std::size_t decalage, int k = 0) const;
  void Change_double_bloc(std::size_t decalage, int k, double val);
  std::int32_t Entier_bloc(std::size_t decalage) const;
  void Change_entier_bloc(std::size_t decalage, std::int32_t val);

  TenseurHH* sigma;            // stress (owned): at t in a request, at t+dt in a reply
  TenseurHHHH* d_sigma_deps;   // tangent d sigma / d eps (owned)
  double energie_elastique = 0., dissipation_plastique = 0., dissipation_visqueuse = 0.;
  double rpl = 0.;             // heat generation
  TenseurHH* ddsddt;           // d sigma / d temperature (owned)
  TenseurHH* drplde;           // d rpl / d eps (owned)
  double drpldt = 0.;          // d rpl / d temperature
  double pnewdt = 0.;          // suggested ratio of the new time step to the current one
  TenseurBB* eps_tdt;          // strain at t+dt (owned), tensor shear components
  TenseurBB* delta_eps;        // strain increment (owned)
  double temps_t = 0., temps_tdt = 0., delta_t = 0.;  // times at t and t+dt, increment
  double temper_t = 0., delta_temper = 0.;            // temperature at t and its increment
  std::string nom_materiau;    // name of the material evaluated
  int dim_tens = 0, nb_tau_ij = 0, nb_ij_tenseur = 0, nb_variables_etat = 0;  // NDI, NSHR, NTENS, NSTATV
  Coordonnee coordonnee;       // position of the point
  Mat_pleine mat_corota;       // rotation of the corotational frame, 3 x 3
  double longueur_characteristique = -1.;
  BaseB giB_t, giB_tdt;        // covariant bases at t and t+dt
  int nb_elem = 0, nb_pt_integ = 0, nb_du_plis = 0, nb_pt_dans_le_plis = 0, nb_step = 0,
      nb_increment = 0;        // element, point, layer, section point, step, increment
  CoordonneeB N_t, N_tdt;      // normals to the plane at t and t+dt (plane stress)

 private:
  // Number of Voigt components of the case (6, 4 or 3), 0 for an unknown pair.
  static int Nb_composantes(int ndi, int nshr);
  // Stops the run after a failed transfer (a waiting signal answered first).
  [[noreturn]] void Echec_transfert(const Tube_nomme& tube, Tube_nomme::Issue issue) const;
  // The detailed print between the two lines.
  void Affiche_detail(std::ostream& sort, const char* ouverture, const char* fermeture) const;
  // Stress and tangent traces of the copies.
  void Trace_contraintes(std::ostream& sort) const;

  int dim_tenseurs;  // min(space dimension, tensor dimension)
  bool requetes_envoyees = false;  // a client request has passed (not copied)
  std::string nom_tube_envoi, nom_tube_reception;
  Tube_nomme tube_envoi, tube_reception;
  alignas(8) char bloc[Cable::TAILLE_BLOC];
};

#endif
