#ifndef TEMPS_CPU_KVPP_H
#define TEMPS_CPU_KVPP_H

// CPU-time counters.
//
// Temps_CPU_KVpp accumulates the elapsed time of the intervals between a start and a
// stop on a steady clock (one counter per activity: algorithm phases, laws, loads...).
// Temps_CPU_KVpp_3 accumulates the user, system and real times of the process.
// Both print their values as D/HH:MM:SS.CC through display().

#include <cstdint>
#include <iosfwd>

#include <boost/chrono/duration.hpp>

#include "enums/Enum_IO_XML.h"

// Writes a duration as days/hours:minutes:seconds.hundredths, the hundredths rounded to
// the nearest (a tie goes to the even hundredth); a negative duration gets a '-' first.
// Instantiated for nanoseconds and microseconds.
template <class Rep, class Period>
std::ostream& display(std::ostream& os, boost::chrono::duration<Rep, Period> d);

// Elapsed time of the intervals between starts and stops, on a steady clock.
class Temps_CPU_KVpp
{
 public:
  // Stopped, nothing accumulated.
  Temps_CPU_KVpp();
  // Copies the running state, the start time and the accumulated time.
  Temps_CPU_KVpp(const Temps_CPU_KVpp&) = default;
  // Copies the accumulated time only: the running state and start time stay.
  Temps_CPU_KVpp& operator=(const Temps_CPU_KVpp& b);
  // Adds, subtracts the accumulated time of b.
  Temps_CPU_KVpp& operator+=(const Temps_CPU_KVpp& b);
  Temps_CPU_KVpp& operator-=(const Temps_CPU_KVpp& b);

  // Starts an interval; does nothing when already running.
  void Mise_en_route_du_comptage() { Mise_en_route_du_comptage(Maintenant()); }
  // Ends the interval and adds it; does nothing when stopped.
  void Arret_du_comptage() { Arret_du_comptage(Maintenant()); }
  // The same at a time read by Maintenant(), so that one reading serves several counters.
  void Mise_en_route_du_comptage(boost::chrono::nanoseconds maintenant)
  {
    if (en_marche) return;
    en_marche = true;
    deb_t_user = maintenant;
  }
  void Arret_du_comptage(boost::chrono::nanoseconds maintenant)
  {
    if (!en_marche) return;
    en_marche = false;
    temps_user += maintenant - deb_t_user;
  }
  // The steady clock now, as a count since its epoch: monotonic, in nanoseconds. Where the
  // processor has an invariant time-stamp counter from which the system reads its own
  // clock, the counter is read and converted with its rate measured on the steady clock (a
  // few cycles, no system call); the two clocks are brought together again every few
  // milliseconds.
  static boost::chrono::nanoseconds Maintenant()
  {
#if defined(__x86_64__) || defined(__i386__)
    // within a period of the anchor: the counter's advance at the measured rate
    const AncreTsc& a = ancre_tsc;
    if (a.etalonnee)
    {
      const std::uint64_t d = __builtin_ia32_rdtsc() - a.tsc;
      if (d < periode_tsc)
        return boost::chrono::nanoseconds(a.ns + static_cast<std::int64_t>(static_cast<double>(d) * a.ns_par_tic));
    }
#endif
    return Maintenant_hors_ancre();
  }
  // True between a start and the following stop.
  bool Comptage_en_cours() const { return en_marche; }
  // Accumulated time in microseconds, truncated.
  long Temps_CPU_User() const;
  // Accumulated time in milliseconds, truncated.
  long Temps_CPU_User_milli() const;

  // Short form (niveau <= 0) or detailed form of the counter.
  std::ostream& Affiche(std::ostream& sort, int niveau = 0) const;
  // The accumulated time as D/HH:MM:SS.CC.
  std::ostream& Affiche_hh_mn_s_ml(std::ostream& sort) const;

  // XML-schema type of the class, for the section XML_TYPE_GLOBAUX only (another
  // section: a message on standard output and nothing written).
  void SchemaXML_Temps_CPU_KVpp(std::ostream& sort, const Enum_IO_XML enu) const;
  // The value as an XML element, and its reading back.
  std::ostream& EcritXML_Temps_CPU_KVpp(std::ostream& sort) const;
  std::istream& LectXML_Temps_CPU_KVpp(std::istream& ent);

  // Restart form: " U= " and the nanosecond count; reading keeps the running state.
  friend std::ostream& operator<<(std::ostream& sort, const Temps_CPU_KVpp& t);
  friend std::istream& operator>>(std::istream& ent, Temps_CPU_KVpp& t);

 private:
  // The anchor of the time-stamp counter on the steady clock, and the number of ticks
  // after which the steady clock is read again.
  struct AncreTsc
  {
    bool etalonnee = false;   // rate known, anchor set
    std::uint64_t tsc = 0;    // anchor: counter
    std::int64_t ns = 0;      // and the time given for it
    double ns_par_tic = 0.;   // measured rate
  };
  static constexpr std::uint64_t periode_tsc = std::uint64_t(1) << 25;  // ~10 ms at 3 GHz
  static AncreTsc ancre_tsc;
  // A reading without the anchor (none yet, or too old): the steady clock, and the
  // calibration or the re-anchoring of the counter.
  static boost::chrono::nanoseconds Maintenant_hors_ancre();

  bool en_marche;                          // true between a start and a stop
  boost::chrono::nanoseconds temps_user;   // accumulated time of the completed intervals
  boost::chrono::nanoseconds deb_t_user;   // steady-clock time at the last start
};

// User, system and real times of the process. No running state: a start restarts the
// interval, and each stop adds the time since the last start.
class Temps_CPU_KVpp_3
{
 public:
  // Everything at 0.
  Temps_CPU_KVpp_3();

  // Takes the three process clocks as the start of an interval.
  void Mise_en_route_du_comptage();
  // Adds to each accumulated time the time since the last start.
  void Arret_du_comptage();

  // Accumulated times in milliseconds, truncated.
  long Temps_user_milli() const;
  long Temps_system_milli() const;
  long Temps_reel_milli() const;

  // Short form (niveau <= 0) or detailed form.
  std::ostream& Affiche(std::ostream& sort, int niveau = 0) const;
  // The three accumulated times as D/HH:MM:SS.CC.
  std::ostream& Affiche_hh_mn_s_ml(std::ostream& sort) const;

  // XML-schema type of the class, for the section XML_TYPE_GLOBAUX only.
  void SchemaXML_Temps_CPU_KVpp_3(std::ostream& sort, const Enum_IO_XML enu) const;
  // The values as an XML element, and their reading back.
  std::ostream& EcritXML_Temps_CPU_KVpp_3(std::ostream& sort) const;
  std::istream& LectXML_Temps_CPU_KVpp_3(std::istream& ent);

  // Restart form: " U= ", " S= ", " R= " and the microsecond counts.
  friend std::ostream& operator<<(std::ostream& sort, const Temps_CPU_KVpp_3& t);
  friend std::istream& operator>>(std::istream& ent, Temps_CPU_KVpp_3& t);

 private:
  boost::chrono::microseconds temps_user;    // accumulated user CPU time
  boost::chrono::microseconds temps_system;  // accumulated system CPU time
  boost::chrono::microseconds temps_reel;    // accumulated real time
  boost::chrono::microseconds deb_t_user;    // user CPU time at the last start
  boost::chrono::microseconds deb_t_system;  // system CPU time at the last start
  boost::chrono::microseconds deb_t_reel;    // real time at the last start
};

#endif
